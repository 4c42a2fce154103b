// The size and vertex-index checks of an eye's vertex layout.
#include "nodes/blinkShaper/layout/LayoutChecks.h"

#include <algorithm>

#include "nodes/blinkShaper/BlinkShaperMessages.h"
#include "nodes/blinkShaper/mesh/VertexIndexRange.h"

namespace blinkShaper {

namespace {

// The size check needs N before it checks any list, and takes it from the first row.
static_assert(kLayoutLists[0].tag == LayoutTag::upInnerLine && kLayoutLists[0].sizeCheck == LayoutSizeCheck::kRowSize,
              "upInnerLine, which gives N, must be the first list that the size checks count");

// A corner's flat list holds exactly its inner vertex at entry 0 and its outer vertex at entry 1.
constexpr std::size_t kCornerListSize = 2;

// A group list is counted in groups, not in indices; for example, the groups {4, 5} and {6} give a
// size of 2.
std::size_t sizeOf(const LayoutList& list, const VertexLayout& layout) {
    return list.flat ? (layout.*list.flat).size() : (layout.*list.groups).size();
}

// The fault of one list's size check, if it fails. A layout without columns fails at
// its first row list, upInnerLine, expecting -1.
std::optional<RunFault> sizeFault(const LayoutList& list, std::size_t size, std::size_t columnCount) {
    using namespace text;
    switch (list.sizeCheck) {
        case LayoutSizeCheck::kRowSize:
            // Any kRowSize list would fail here on zero columns, but upInnerLine is checked first.
            if (columnCount == 0)
                return RunFault{list.sizeLine, formatListSize(list.name, printableCount(size), kNoColumnsExpected)};
            if (size == columnCount) return std::nullopt;
            return RunFault{list.sizeLine,
                            formatListSize(list.name, printableCount(size), printableCount(columnCount))};
        case LayoutSizeCheck::kCornerSize:
            if (size == kCornerListSize) return std::nullopt;
            return RunFault{list.sizeLine, formatCornerSize(list.name, printableCount(size))};
        // Corner group lists pass at any size; checkLayoutVertices later checks only their group
        // 0.
        case LayoutSizeCheck::kNoSizeCheck:
            break;
    }
    return std::nullopt;
}

std::optional<RunFault> outsideFault(const char* name, const IndexList& indices, std::size_t basePointCount) {
    const std::optional<int> outside = firstOutsideIndex(indices, basePointCount);
    // No index outside the range means no fault; otherwise the fault names the list, the first
    // index outside and the base point count.
    if (!outside) return std::nullopt;
    return RunFault{text::kLayoutVertexLine, formatVertexOutOfRange(name, *outside, printableCount(basePointCount))};
}

// The leading groups that the rig keeps.
std::optional<RunFault> outsideFault(const char* name, const IndexGroups& groups, std::size_t groupsToCheck,
                                     std::size_t basePointCount) {
    // The min keeps a corner list with no groups passing; for three groups and groupsToCheck of 1,
    // only group 0 is checked.
    const std::size_t count = std::min(groups.size(), groupsToCheck);
    for (std::size_t g = 0; g < count; ++g)
        if (auto fault = outsideFault(name, groups[g], basePointCount)) return fault;
    return std::nullopt;
}

}  // namespace

std::optional<RunFault> checkLayoutSizes(const VertexLayout& layout) {
    // The size checks come first, so each row group list here has N groups and keptGroupCount
    // never indexes past its end.
    const std::size_t columnCount = columnCountOf(layout);
    // The first failing list in table order is the only one reported.
    for (const LayoutList& list : kLayoutLists)
        if (auto fault = sizeFault(list, sizeOf(list, layout), columnCount)) return fault;
    return std::nullopt;
}

std::optional<RunFault> checkLayoutVertices(const VertexLayout& layout, std::size_t basePointCount) {
    const std::size_t columnCount = columnCountOf(layout);
    // Every flat list is checked before any group list, so a bad flat index is reported even when
    // a group list has a lower tag.
    for (const LayoutList& list : kLayoutLists)
        if (list.flat)
            if (auto fault = outsideFault(list.name, layout.*list.flat, basePointCount)) return fault;
    for (const LayoutList& list : kLayoutLists)
        if (list.groups)
            if (auto fault =
                    outsideFault(list.name, layout.*list.groups, keptGroupCount(list, columnCount), basePointCount))
                return fault;
    return std::nullopt;
}

}  // namespace blinkShaper
