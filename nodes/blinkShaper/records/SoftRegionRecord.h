#pragma once
// A group of vertices that follows a pair of anchor vertices, with the rest measures
// taken from the base points when the record is built.
#include <ImathMatrix.h>
#include <ImathVec.h>

#include <vector>

namespace blinkShaper {

struct SoftRegionRecord {
    int anchorA = -1;
    int anchorB = -1;  // the region turns and scales about this anchor
    std::vector<int> group;
    Imath::V3d restDirection{0.0, 0.0, 0.0};  // unit anchorA - anchorB at rest, or zero
    float restLength = 0.0f;
    Imath::M44d pivotMatrix{};   // identity translated to anchorB's rest position
    Imath::M44d pivotInverse{};  // translation by minus anchorB's rest position
};

}  // namespace blinkShaper
