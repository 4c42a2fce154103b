#pragma once
// One column of an eyelid: a contour point extended by the column's outer-line
// setting, the steps and gaps between its keys, its evaluated path parameter and the
// block of its lid. A column is a contour point, so it goes wherever one is expected.
#include <ImathVec.h>

#include "nodes/blinkShaper/records/ContourPoint.h"
#include "nodes/blinkShaper/records/LidBlock.h"

namespace blinkShaper {

struct EyelidColumn : ContourPoint {
    float outerParam = 1.0f;                  // outer key path: 0 closed, 1 open, 2 over-open; clamped to [0, 2]
    Imath::V2f closeToOpenUV{0.0f, 0.0f};     // openUV - closeUV
    Imath::V2f openToOverOpenUV{0.0f, 0.0f};  // overOpenUV - openUV
    float closeGap = 0.0f;                    // uv length closeUV -> closeOuterUV
    float openGap = 0.0f;                     // uv length openUV -> openOuterUV
    // 0 closed, 1 open, 2 over-open, then 2 + the uv distance beyond; zero or negative
    // when the lower row's keys were used.
    float pathParam = 0.0f;
    // The block of this column's lid inside the owning rig; not owned. A plain copy of
    // a column keeps it; only a copy of the whole rig re-points it.
    LidBlock* lid = nullptr;
};

}  // namespace blinkShaper
