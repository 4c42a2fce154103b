// The sphere projection and the column keys.
#include "nodes/blinkShaper/curves/SphereProjection.h"

#include <maya/MPoint.h>

#include "nodes/blinkShaper/EyelidThresholds.h"
#include "nodes/blinkShaper/layout/ContourPlaces.h"

namespace blinkShaper {

namespace {

struct KeySlot {
    Imath::V2f ContourPoint::*uv;
    float ContourPoint::*distance;
};

// The key that each working curve feeds, in curve order.
constexpr KeySlot kSlots[kWorkingCurveCount] = {
    {&ContourPoint::openUV, &ContourPoint::openDistance},
    {&ContourPoint::openOuterUV, &ContourPoint::openOuterDistance},
    {&ContourPoint::overOpenUV, &ContourPoint::overOpenDistance},
    {&ContourPoint::overOpenOuterUV, &ContourPoint::overOpenOuterDistance},
    {&ContourPoint::closeUV, &ContourPoint::closeDistance},
    {&ContourPoint::closeOuterUV, &ContourPoint::closeOuterDistance},
    {&ContourPoint::openBaseUV, &ContourPoint::openBaseDistance},
};

}  // namespace

void projectOntoSphere(ContourPoint& point, int contourIndex, const MNurbsIntersector& intersector, const EyeRig& rig,
                       const WorkingCurves& curves, MPointOnNurbs& pointOnSurface) {
    for (int curve = 0; curve < kWorkingCurveCount; ++curve) {
        const Imath::V3d& p = curves[static_cast<std::size_t>(curve)][static_cast<std::size_t>(contourIndex)];
        intersector.getClosestPoint(MPoint(p.x, p.y, p.z, 1.0), pointOnSurface, kUnboundedSearchDistance);
        const MPoint uv = pointOnSurface.getUV();
        point.*kSlots[curve].uv = Imath::V2f(static_cast<float>(uv.x), static_cast<float>(uv.y));
        point.*kSlots[curve].distance = static_cast<float>((rig.centerEye - p).length());
    }
}

void setupColumnKeys(EyelidColumn& column, const Imath::V2f& closeUV, float closeDistance) {
    column.closeUV = closeUV;
    column.closeDistance = closeDistance;
    column.closeToOpenUV = column.openUV - column.closeUV;
    column.openToOverOpenUV = column.overOpenUV - column.openUV;
    column.closeGap = (column.closeOuterUV - column.closeUV).length();
    column.openGap = (column.openOuterUV - column.openUV).length();
}

void projectEyeContour(EyeRig& rig, const MNurbsIntersector& intersector, const WorkingCurves& curves) {
    const int n = rig.columnCount;
    MPointOnNurbs pointOnSurface;
    for (int k = 0; k < n; ++k)
        projectOntoSphere(rig.upperColumns[static_cast<std::size_t>(k)], upperPlace(n, k), intersector, rig, curves,
                          pointOnSurface);
    for (int k = 0; k < n; ++k)
        projectOntoSphere(rig.lowerColumns[static_cast<std::size_t>(k)], lowerPlace(n, k), intersector, rig, curves,
                          pointOnSurface);
    for (int k = 0; k < n; ++k) {
        EyelidColumn& upper = rig.upperColumns[static_cast<std::size_t>(k)];
        EyelidColumn& lower = rig.lowerColumns[static_cast<std::size_t>(k)];
        const Imath::V2f closeUV = (upper.closeUV + lower.closeUV) * kClosedKeyBlend;
        const float closeDistance = (upper.closeDistance + lower.closeDistance) * kClosedKeyBlend;
        setupColumnKeys(upper, closeUV, closeDistance);
        setupColumnKeys(lower, closeUV, closeDistance);
    }
    projectOntoSphere(rig.corners[0], innerCornerPlace(n), intersector, rig, curves, pointOnSurface);
    projectOntoSphere(rig.corners[1], outerCornerPlace(n), intersector, rig, curves, pointOnSurface);
}

}  // namespace blinkShaper
