/*
 * A function set over nurbsSurface shapes that hold a NurbsSurface record. The integer properties
 * go through one locked helper, and the knot domain is read straight from the knot vectors.
 * getPointAtParam evaluates the record and then maps the point into the requested space. Each call
 * takes the scene mutex and, when the node holds no surface, fails with kInvalidParameter and
 * leaves its outputs untouched.
 */
#include <gxplatform/NurbsEvaluation.h>
#include <maya/MFnNurbsSurface.h>

#include "platform/src/ShapeAccess.h"

using gxplatform::NurbsSurface;
using gxplatform::detail::geometryOf;
using gxplatform::detail::Lock;
using gxplatform::detail::scene;
using gxplatform::detail::setStatus;

MFnNurbsSurface::MFnNurbsSurface(const MObject& object, MStatus* status) {
    MStatus result = MFnNurbsSurface::setObject(object);
    if (status) *status = result;
}

MFnNurbsSurface::MFnNurbsSurface(const MDagPath& path, MStatus* status) {
    MStatus result = MFnNurbsSurface::setObject(path.node());
    if (status) *status = result;
}

MStatus MFnNurbsSurface::setObject(const MObject& object) {
    object_ = object;
    Lock lock(scene().mutex);
    return geometryOf<NurbsSurface>(object.handle()) ? MStatus::kSuccess : MStatus::kInvalidParameter;
}

namespace {

// One integer property of the surface, or 0 and kInvalidParameter without one.
template <class Read>
int surfaceProperty(const MObject& object, MStatus* status, Read read) {
    Lock lock(scene().mutex);
    const NurbsSurface* surface = geometryOf<NurbsSurface>(object.handle());
    setStatus(status, surface ? MStatus::kSuccess : MStatus::kInvalidParameter);
    // read is called only while the lock is held and a surface is present.
    return surface ? read(*surface) : 0;
}

}  // namespace

int MFnNurbsSurface::numCVsInU(MStatus* status) const {
    return surfaceProperty(object_, status, [](const NurbsSurface& s) { return s.numCVsU; });
}

int MFnNurbsSurface::numCVsInV(MStatus* status) const {
    return surfaceProperty(object_, status, [](const NurbsSurface& s) { return s.numCVsV; });
}

int MFnNurbsSurface::degreeU(MStatus* status) const {
    return surfaceProperty(object_, status, [](const NurbsSurface& s) { return s.degreeU; });
}

int MFnNurbsSurface::degreeV(MStatus* status) const {
    return surfaceProperty(object_, status, [](const NurbsSurface& s) { return s.degreeV; });
}

MStatus MFnNurbsSurface::getKnotDomain(double& startU, double& endU, double& startV, double& endV) const {
    Lock lock(scene().mutex);
    const NurbsSurface* s = geometryOf<NurbsSurface>(object_.handle());
    if (!s) return MStatus::kInvalidParameter;
    // The domain is [knot[degree], knot[numCVs]]. For the sphere, u has degree 2 and 5 CVs, giving
    // knotsU[2] = 0 to knotsU[5] = 2; v has degree 2 and 9 CVs, giving 0 to 4.
    startU = s->knotsU[static_cast<std::size_t>(s->degreeU)];
    endU = s->knotsU[static_cast<std::size_t>(s->numCVsU)];
    startV = s->knotsV[static_cast<std::size_t>(s->degreeV)];
    endV = s->knotsV[static_cast<std::size_t>(s->numCVsV)];
    return MStatus::kSuccess;
}

MStatus MFnNurbsSurface::getPointAtParam(double u, double v, MPoint& point, MSpace::Space space) const {
    Lock lock(scene().mutex);
    const NurbsSurface* surface = geometryOf<NurbsSurface>(object_.handle());
    const std::optional<Imath::M44d> matrix = gxplatform::detail::spaceMatrix(object_.handle(), space);
    if (!surface || !matrix) return MStatus::kInvalidParameter;
    Imath::V3d local{0.0, 0.0, 0.0};
    // evaluateSurface clamps u and v in open directions and wraps them in closed ones, so on the
    // sphere v = 5 gives the point at v = 1 (+X). Only a non-finite parameter or an invalid record
    // fails here, and point is then left untouched.
    if (!gxplatform::evaluateSurface(*surface, u, v, local)) return MStatus::kInvalidParameter;
    point = gxplatform::detail::cartesianThrough(local, *matrix);
    return MStatus::kSuccess;
}
