#pragma once
// The seven working curves of one eye's curve pass: point i of each belongs to contour
// place i (0 the outer corner, 1 to N the upper columns N - 1 down to 0, N + 1 the inner
// corner, N + 2 to 2N + 1 the lower columns 0 up to N - 1). They live for the eye's turn.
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
