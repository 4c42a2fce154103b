#pragma once
// The working curves of an eye's curve pass: its lid curves read through the node's
// plugs (CurveCVs.h), and the base contour.
#include <maya/MFnDependencyNode.h>
#include <maya/MPlug.h>
#include <maya/MStatus.h>

#include <vector>

#include "nodes/blinkShaper/curves/WorkingCurves.h"
#include "nodes/blinkShaper/records/EyeRig.h"

namespace blinkShaper {

// The pass's curve stages for one laid-out rig: curves 0 to 3 and 5 (and 6 with
// movableCurves) read with the expected count 2N + 2 into one status, every curve read
// even after a failure; curve 4 built from the base points; curve 6 otherwise a copy of
// curve 0. Returns the curve status.
MStatus readWorkingCurves(const MFnDependencyNode& node, const MPlug& elementPlug, const EyeRig& rig,
                          const std::vector<Imath::V3d>& basePoints, bool movableCurves, WorkingCurves& curves);

// Curve 4: the base point of every contour place's inner vertex, at its place
// (layout/ContourPlaces.h): 2N + 2 points for a laid-out rig.
CurvePoints baseContour(const EyeRig& rig, const std::vector<Imath::V3d>& basePoints);

}  // namespace blinkShaper
