// The size and vertex-index checks of an eye's vertex layout.
#include "nodes/blinkShaper/LayoutChecks.h"

#include <algorithm>
#include <utility>

#include "nodes/blinkShaper/BlinkShaperMessages.h"
#include "nodes/blinkShaper/VertexIndexRange.h"

namespace blinkShaper {

namespace {

// One list's reported line and name with its actual size, compared in a loop against the expected
// count.
struct SizeCheck {
    const char* line;
    const char* name;
    std::size_t size;
};

// groupsToCheck caps how many leading groups get their indices checked, matching how many the rig
// build copies.
struct IndexGroupCheck {
    const char* name;
    const IndexGroups* groups;
    std::size_t groupsToCheck;  // leading groups that the rig keeps
};

// Any index that firstOutsideIndex finds outside the base point count gives a fault on the one
// layout-vertex line, naming the list, the index and the count.
std::optional<RunFault> outsideFault(const char* name, const std::vector<int>& indices, std::size_t basePointCount) {
    const std::optional<int> outside = firstOutsideIndex(indices, basePointCount);
    if (!outside) return std::nullopt;
    return RunFault{text::kLayoutVertexLine, formatVertexOutOfRange(name, *outside, printableCount(basePointCount))};
}

// The smaller of the group count and the cap is taken, so a corner list with three groups checks
// only group 0, and an empty list checks nothing.
std::optional<RunFault> outsideFault(const IndexGroupCheck& check, std::size_t basePointCount) {
    const std::size_t count = std::min(check.groups->size(), check.groupsToCheck);
    for (std::size_t g = 0; g < count; ++g)
        if (auto fault = outsideFault(check.name, (*check.groups)[g], basePointCount)) return fault;
    return std::nullopt;
}

}  // namespace

std::optional<RunFault> checkLayoutSizes(const VertexLayout& layout) {
    using namespace text;
    // N comes from upInnerLine, so an empty list is rejected before any other size is compared
    // against it.
    if (layout.upInnerLine.empty())
        return RunFault{kUpInnerLineLine, formatListSize(kUpInnerLineName, 0, kNoColumnsExpected)};
    const std::size_t n = layout.upInnerLine.size();
    const SizeCheck rowChecks[] = {
        {kUpOuterLineLine, kUpOuterLineName, layout.upOuterLine.size()},
        {kUpBetweenPointsLine, kUpBetweenPointsName, layout.upBetweenPoints.size()},
        {kUpCenterPointsLine, kUpCenterPointsName, layout.upCenterPoints.size()},
        {kLowInnerLineLine, kLowInnerLineName, layout.lowInnerLine.size()},
        {kLowOuterLineLine, kLowOuterLineName, layout.lowOuterLine.size()},
        {kLowBetweenPointsLine, kLowBetweenPointsName, layout.lowBetweenPoints.size()},
        {kLowCenterPointsLine, kLowCenterPointsName, layout.lowCenterPoints.size()},
    };
    // Only the first mismatch is reported; for example with n = 5 and an upCenterPoints of 4
    // groups, the fault reports 4 against 5.
    for (const SizeCheck& check : rowChecks)
        if (check.size != n)
            return RunFault{check.line, formatListSize(check.name, printableCount(check.size), printableCount(n))};
    const SizeCheck cornerChecks[] = {
        {kInCornerLine, kInCornerName, layout.inCorner.size()},
        {kOutCornerLine, kOutCornerName, layout.outCorner.size()},
    };
    // Each corner needs exactly two entries, its inner and outer vertex, which fillCorner reads by
    // index.
    for (const SizeCheck& check : cornerChecks)
        if (check.size != 2) return RunFault{check.line, formatCornerSize(check.name, printableCount(check.size))};
    return std::nullopt;
}

std::optional<RunFault> checkLayoutVertices(const VertexLayout& layout, std::size_t basePointCount) {
    using namespace text;
    // Every row group list is checked over all N groups, since each column copies its own group.
    const std::size_t all = layout.upInnerLine.size();
    const std::pair<const char*, const IndexList*> flatLists[] = {
        {kUpInnerLineName, &layout.upInnerLine},   {kUpOuterLineName, &layout.upOuterLine},
        {kLowInnerLineName, &layout.lowInnerLine}, {kLowOuterLineName, &layout.lowOuterLine},
        {kInCornerName, &layout.inCorner},         {kOutCornerName, &layout.outCorner},
    };
    // The corner group lists check only group 0, the only group that firstGroup copies into a
    // corner.
    const IndexGroupCheck groupLists[] = {
        {kUpBetweenPointsName, &layout.upBetweenPoints, all},   {kUpCenterPointsName, &layout.upCenterPoints, all},
        {kLowBetweenPointsName, &layout.lowBetweenPoints, all}, {kLowCenterPointsName, &layout.lowCenterPoints, all},
        {kInBetweenPointsName, &layout.inBetweenPoints, 1},     {kInCenterPointsName, &layout.inCenterPoints, 1},
        {kOutBetweenPointsName, &layout.outBetweenPoints, 1},   {kOutCenterPointsName, &layout.outCenterPoints, 1},
    };
    // The flat lists are checked before any group list, so a bad index in both reports the flat
    // list.
    for (const auto& [name, list] : flatLists)
        if (auto fault = outsideFault(name, *list, basePointCount)) return fault;
    for (const IndexGroupCheck& check : groupLists)
        if (auto fault = outsideFault(check, basePointCount)) return fault;
    return std::nullopt;
}

}  // namespace blinkShaper
