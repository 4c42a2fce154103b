#pragma once
// An eye's vertex layout: the fourteen vertex lists of its `vertices` stream, in tag
// order. Flat lists hold vertex indices; group lists hold one index list per group, in
// stream order. A list that the stream does not give stays empty. The layout lives for
// one eye's turn of the layout pass.
#include <cstdint>
#include <vector>

namespace blinkShaper {

using IndexList = std::vector<int>;
using IndexGroups = std::vector<IndexList>;

struct VertexLayout {
    IndexList upInnerLine;         // tag 0: upper column k's inner-line vertex; its size is N
    IndexList upOuterLine;         // tag 1
    IndexGroups upBetweenPoints;   // tag 2
    IndexGroups upCenterPoints;    // tag 3
    IndexList lowInnerLine;        // tag 4
    IndexList lowOuterLine;        // tag 5
    IndexGroups lowBetweenPoints;  // tag 6
    IndexGroups lowCenterPoints;   // tag 7
    IndexList inCorner;            // tag 8: the in corner's first and second vertex
    IndexGroups inBetweenPoints;   // tag 9: only group 0 is used
    IndexGroups inCenterPoints;    // tag 10: only group 0 is used
    IndexList outCorner;           // tag 11
    IndexGroups outBetweenPoints;  // tag 12: only group 0 is used
    IndexGroups outCenterPoints;   // tag 13: only group 0 is used
};

}  // namespace blinkShaper
