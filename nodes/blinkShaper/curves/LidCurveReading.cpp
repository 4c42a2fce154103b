// The working curves of the curve pass.
#include "nodes/blinkShaper/curves/LidCurveReading.h"

#include <maya/MPointArray.h>

#include "nodes/blinkShaper/curves/CurveCVs.h"
#include "nodes/blinkShaper/layout/ContourPlaces.h"
#include "nodes/blinkShaper/shell/BlinkShaperKeys.h"

namespace blinkShaper {

namespace {

// Every working curve takes what the array holds, whatever its length: after a failed
// read that is never used, since the failed status ends the run first.
CurvePoints pointsOf(const MPointArray& points) {
    CurvePoints result(points.length());
    for (unsigned int i = 0; i < points.length(); ++i) result[i] = Imath::V3d(points[i].x, points[i].y, points[i].z);
    return result;
}

const Imath::V3d& basePointOf(const ContourPoint& point, const std::vector<Imath::V3d>& basePoints) {
    return basePoints[static_cast<std::size_t>(point.innerVertex)];
}

}  // namespace

CurvePoints baseContour(const EyeRig& rig, const std::vector<Imath::V3d>& basePoints) {
    const int n = rig.columnCount;
    CurvePoints contour(static_cast<std::size_t>(contourPlaceCount(n)));
    const auto place = [&](int at, const ContourPoint& point) {
        contour[static_cast<std::size_t>(at)] = basePointOf(point, basePoints);
    };
    place(outerCornerPlace(n), rig.corners[1]);
    place(innerCornerPlace(n), rig.corners[0]);
    for (int k = 0; k < n; ++k) {
        place(upperPlace(n, k), rig.upperColumns[static_cast<std::size_t>(k)]);
        place(lowerPlace(n, k), rig.lowerColumns[static_cast<std::size_t>(k)]);
    }
    return contour;
}

MStatus readWorkingCurves(const MFnDependencyNode& node, const MPlug& elementPlug, const EyeRig& rig,
                          const std::vector<Imath::V3d>& basePoints, bool movableCurves, WorkingCurves& curves) {
    const int expected = contourPlaceCount(rig.columnCount);
    MStatus status(MStatus::kSuccess);
    MPointArray points;
    const auto read = [&](const char* attributeName, WorkingCurve curve) {
        getCurveCVs(node, elementPlug, attributeName, points, expected, status);
        curves[curve] = pointsOf(points);
    };
    read(name::kOpenEyeCurve, kOpenLidCurve);
    read(name::kOpenOuterCurve, kOpenOuterCurve);
    read(name::kOverOpenEyeCurve, kOverOpenLidCurve);
    read(name::kOverOpenOuterCurve, kOverOpenOuterCurve);
    curves[kBaseContourCurve] = baseContour(rig, basePoints);
    read(name::kCloseOuterCurve, kClosedOuterCurve);
    if (movableCurves)
        read(name::kOpenEyeBaseCurve, kOpenBaseCurve);
    else
        curves[kOpenBaseCurve] = curves[kOpenLidCurve];
    return status;
}

}  // namespace blinkShaper
