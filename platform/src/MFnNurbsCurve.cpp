/*
 * A function set over nurbsCurve shapes that reads the CurveSpec stored with the node: its CV
 * count, its degree and its CVs mapped into a chosen space. Every call holds the scene mutex. When
 * the node holds no curve, each call fails with kInvalidParameter, and the counts return 0. Knots
 * are stored in the spec, but none of these calls reads them.
 */
#include <maya/MFnNurbsCurve.h>

#include "platform/src/ShapeAccess.h"

using gxplatform::CurveSpec;
using gxplatform::detail::geometryOf;
using gxplatform::detail::Lock;
using gxplatform::detail::scene;
using gxplatform::detail::setStatus;

MFnNurbsCurve::MFnNurbsCurve(const MObject& object, MStatus* status) {
    MStatus result = MFnNurbsCurve::setObject(object);
    if (status) *status = result;
}

MFnNurbsCurve::MFnNurbsCurve(const MDagPath& path, MStatus* status) {
    MStatus result = MFnNurbsCurve::setObject(path.node());
    if (status) *status = result;
}

MStatus MFnNurbsCurve::setObject(const MObject& object) {
    object_ = object;
    Lock lock(scene().mutex);
    return geometryOf<CurveSpec>(object.handle()) ? MStatus::kSuccess : MStatus::kInvalidParameter;
}

int MFnNurbsCurve::numCVs(MStatus* status) const {
    Lock lock(scene().mutex);
    const CurveSpec* curve = geometryOf<CurveSpec>(object_.handle());
    setStatus(status, curve ? MStatus::kSuccess : MStatus::kInvalidParameter);
    // Counts the stored CVs, independent of degree or knots.
    return curve ? static_cast<int>(curve->cvs.size()) : 0;
}

int MFnNurbsCurve::degree(MStatus* status) const {
    Lock lock(scene().mutex);
    const CurveSpec* curve = geometryOf<CurveSpec>(object_.handle());
    setStatus(status, curve ? MStatus::kSuccess : MStatus::kInvalidParameter);
    // Returns the degree as stored; the spec's default is 3.
    return curve ? curve->degree : 0;
}

MStatus MFnNurbsCurve::getCVs(MPointArray& array, MSpace::Space space) const {
    Lock lock(scene().mutex);
    const CurveSpec* curve = geometryOf<CurveSpec>(object_.handle());
    const std::optional<Imath::M44d> matrix = gxplatform::detail::spaceMatrix(object_.handle(), space);
    // Fails and leaves array untouched when the node has no curve or the space has no matrix.
    if (!curve || !matrix) return MStatus::kInvalidParameter;
    gxplatform::detail::setPointsThrough(curve->cvs, *matrix, array);
    return MStatus::kSuccess;
}
