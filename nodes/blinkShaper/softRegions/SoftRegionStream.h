#pragma once
// The `softRegion` stream: records of (anchorA, anchorB, n, n group indices) one after
// another, with no header. A value of -1 is never data: it is skipped wherever it
// stands. A count below 1 never ends its record, so every later value joins its group.
//
// Only complete records are returned: a record that the stream ends inside (its
// anchors, its count or part of its group missing) is dropped, and the records before
// it stay.
#include <cstdint>
#include <vector>

namespace blinkShaper {

struct SoftRegionEntry {
    int anchorA = -1;
    int anchorB = -1;
    std::vector<int> group;  // in stream order, repeats kept
};

std::vector<SoftRegionEntry> parseSoftRegionStream(const std::vector<std::int32_t>& stream);

}  // namespace blinkShaper
