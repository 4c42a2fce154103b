#pragma once
// The seven working curves of one eye's curve pass: point i of each belongs to contour
// place i, the column or corner that layout/ContourPlaces.h puts there. They live for the
// eye's turn.
#include <ImathVec.h>

#include <array>
#include <vector>

namespace blinkShaper {

enum WorkingCurve {
    kOpenLidCurve = 0,        // openEyeCurve
    kOpenOuterCurve = 1,      // openOuterCurve
    kOverOpenLidCurve = 2,    // overOpenEyeCurve
    kOverOpenOuterCurve = 3,  // overOpenOuterCurve
    kBaseContourCurve = 4,    // the base points of the contour's inner vertices
    kClosedOuterCurve = 5,    // closeOuterCurve
    kOpenBaseCurve = 6,       // openEyeBaseCurve with movableCurves, else a copy of curve 0
    kWorkingCurveCount = 7,
};

using CurvePoints = std::vector<Imath::V3d>;
using WorkingCurves = std::array<CurvePoints, kWorkingCurveCount>;

}  // namespace blinkShaper
