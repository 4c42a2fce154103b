#pragma once
// Reading an eye's lid curves through the node's plugs: from the eye's element of the
// eyesData plug to the curve child, to the plug connected into it, to its curve node,
// whose CVs are read in world space.
#include <maya/MFnDependencyNode.h>
#include <maya/MPlug.h>
#include <maya/MPointArray.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

#include <vector>

#include "nodes/blinkShaper/EyeRig.h"
#include "nodes/blinkShaper/WorkingCurves.h"

namespace blinkShaper {

// Reads the CVs of the curve connected to `attributeName` of `elementPlug` into
// `points`. With nothing connected: `status` becomes kFailure, "<child plug> is NULL"
// is printed with its perror, and `points` keeps what it held. With an expected count
// of 0 or more that the CVs do not match: `status` becomes kFailure and "<child plug>
// the number of CV points is not equal <expected>" is printed. A negative count checks
// nothing. Returns a copy of `status`, which a good read leaves as it was.
MStatus getCurveCVs(MFnDependencyNode& node, MPlug& elementPlug, MString attributeName, MPointArray& points,
                    int expectedCount, MStatus* status);

// The pass's curve stages for one laid-out rig: curves 0 to 3 and 5 (and 6 with
// movableCurves) read with the expected count 2N + 2 into one status, every curve read
// even after a failure; curve 4 built from the base points; curve 6 otherwise a copy of
// curve 0. Returns the curve status.
MStatus readWorkingCurves(MFnDependencyNode& node, MPlug& elementPlug, const EyeRig& rig,
                          const std::vector<Imath::V3d>& basePoints, bool movableCurves, WorkingCurves& curves);

// Curve 4: the base point of every contour place's inner vertex, at its place
// (ContourPlaces.h): 2N + 2 points for a laid-out rig.
CurvePoints baseContour(const EyeRig& rig, const std::vector<Imath::V3d>& basePoints);

}  // namespace blinkShaper
