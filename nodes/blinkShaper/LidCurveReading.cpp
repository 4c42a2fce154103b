// The working curves of the curve pass.
#include "nodes/blinkShaper/LidCurveReading.h"

#include <maya/MPointArray.h>

#include "nodes/blinkShaper/BlinkShaperKeys.h"
#include "nodes/blinkShaper/CurveCVs.h"
#include "nodes/blinkShaper/EyelidThresholds.h"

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
    CurvePoints contour;
    contour.reserve(static_cast<std::size_t>(contourPointCount(rig.columnCount)));
    contour.push_back(basePointOf(rig.corners[1], basePoints));
    for (auto column = rig.upperColumns.rbegin(); column != rig.upperColumns.rend(); ++column)
        contour.push_back(basePointOf(*column, basePoints));
    contour.push_back(basePointOf(rig.corners[0], basePoints));
    for (const EyelidColumn& column : rig.lowerColumns) contour.push_back(basePointOf(column, basePoints));
    return contour;
}

MStatus readWorkingCurves(const MFnDependencyNode& node, const MPlug& elementPlug, const EyeRig& rig,
                          const std::vector<Imath::V3d>& basePoints, bool movableCurves, WorkingCurves& curves) {
    const int expected = contourPointCount(rig.columnCount);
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
