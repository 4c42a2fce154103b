#pragma once
// What an eye keeps once per lid rather than once per lid column. Each rig holds two,
// and every column of a row points at its row's block.
#include <ImathVec.h>

namespace blinkShaper {

struct LidBlock {
    float mountSize = 0.0f;      // lifts the between vertices away from the eye centre (x 0.01 x weight)
    float overOpenDrive = 0.0f;  // drive at which the lid reaches its over-open key (negated on the lower lid)
    Imath::V2f overDirection{0.0f, 0.0f};  // unit uv direction past the over-open key, or (0, 0)
    bool isUpper = true;                   // only the rig build makes the lower block's false
};

}  // namespace blinkShaper
