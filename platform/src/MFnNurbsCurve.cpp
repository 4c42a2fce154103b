#include <maya/MFnNurbsCurve.h>

#include "ShapeAccess.h"
#include "StatusOut.h"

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
    return curve ? static_cast<int>(curve->cvs.size()) : 0;
}

int MFnNurbsCurve::degree(MStatus* status) const {
    Lock lock(scene().mutex);
    const CurveSpec* curve = geometryOf<CurveSpec>(object_.handle());
    setStatus(status, curve ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return curve ? curve->degree : 0;
}

MStatus MFnNurbsCurve::getCVs(MPointArray& array, MSpace::Space space) const {
    Lock lock(scene().mutex);
    const CurveSpec* curve = geometryOf<CurveSpec>(object_.handle());
    Imath::M44d matrix;
    if (!curve || !gxplatform::detail::spaceMatrix(object_.handle(), space, matrix)) return MStatus::kInvalidParameter;
    array.setLength(static_cast<unsigned int>(curve->cvs.size()));
    for (std::size_t i = 0; i < curve->cvs.size(); ++i)
        array[static_cast<unsigned int>(i)] = gxplatform::detail::cartesianThrough(curve->cvs[i], matrix);
    return MStatus::kSuccess;
}
