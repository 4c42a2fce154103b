/*
 * Answers closest-point queries against a NURBS surface. create copies the surface record out of
 * the scene while holding the scene lock, and it stores the given matrix. Later queries use only
 * that copy, so later edits to the scene do not reach it. getClosestPoint takes the query point
 * through the stored matrix, searches the copied surface, and fills in the nearest point with its
 * u and v. It returns kFailure until a create has succeeded.
 */
#include <gxplatform/NurbsClosestPoint.h>
#include <maya/MNurbsIntersector.h>

#include <cmath>

#include "platform/src/MatrixConversion.h"
#include "platform/src/ShapeAccess.h"

using gxplatform::NurbsSurface;
using gxplatform::detail::Lock;
using gxplatform::detail::scene;

// The intersector keeps its own copy of the surface, as it stood at `create`.
struct MNurbsIntersector::State {
    NurbsSurface surface;
    // The matrix given to create. Query points go through it, and results stay in the space it
    // leads to.
    Imath::M44d toObjectSpace;
};

MNurbsIntersector::MNurbsIntersector() = default;
MNurbsIntersector::~MNurbsIntersector() = default;

namespace {

// Any NaN or infinite entry rejects the matrix, so create never stores one.
bool isFinite(const MMatrix& m) {
    for (const auto& row : m.matrix)
        for (double value : row)
            if (!std::isfinite(value)) return false;
    return true;
}

}  // namespace

// On failure state_ is left untouched, so an earlier successful create stays in effect.
MStatus MNurbsIntersector::create(MObject& surface, const MMatrix& matrix) {
    Lock lock(scene().mutex);
    const NurbsSurface* record = gxplatform::detail::geometryOf<NurbsSurface>(surface.handle());
    if (!record || !isFinite(matrix)) return MStatus::kInvalidParameter;
    // Replaces any earlier state with a copy of the surface and the converted matrix.
    state_ = std::make_unique<State>(State{*record, gxplatform::detail::toM44d(matrix)});
    return MStatus::kSuccess;
}

bool MNurbsIntersector::isCreated() const { return state_ != nullptr; }

MStatus MNurbsIntersector::getClosestPoint(const MPoint& point, MPointOnNurbs& result, double maxDistance) const {
    if (!state_) return MStatus::kFailure;
    MPoint query = point * gxplatform::detail::toMMatrix(state_->toObjectSpace);
    // The matrix may leave w other than 1, so the point is divided back to w = 1 (when w is
    // nonzero) before the search.
    query.cartesianize();
    // Overflowing or NaN coordinates are rejected before the search.
    if (!std::isfinite(query.x) || !std::isfinite(query.y) || !std::isfinite(query.z) || !std::isfinite(query.w))
        return MStatus::kInvalidParameter;
    gxplatform::ClosestPoint closest;
    // A failed search maps to kInvalidParameter rather than kFailure.
    if (!gxplatform::closestPointOnSurface(state_->surface, Imath::V3d{query.x, query.y, query.z}, closest))
        return MStatus::kInvalidParameter;
    // If the nearest point is too far, result is left unchanged. Example: with maxDistance 1.0, a
    // nearest point 1.5 away gives kFailure.
    if (closest.distance > maxDistance) return MStatus::kFailure;
    // The point is reported in the surface's own space with w = 1, and it is not mapped back
    // through the matrix.
    result.point_ = MPoint(closest.point.x, closest.point.y, closest.point.z, 1.0);
    result.u_ = closest.parameter.u;
    result.v_ = closest.parameter.v;
    return MStatus::kSuccess;
}
