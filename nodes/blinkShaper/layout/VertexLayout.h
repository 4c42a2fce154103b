#pragma once
// An eye's vertex layout: the vertex lists of its `vertices` stream, one member per row
// of VertexLayoutLists.def, and the table of those rows that the parser, the
// layout checks, the rig set-up and the deform pass's index check read. A list that the
// stream does not give stays empty. The layout lives for one eye's turn of the layout
// pass.
#include <cstddef>
#include <vector>

#include "nodes/blinkShaper/layout/ContourPlaces.h"

namespace blinkShaper {

using IndexList = std::vector<int>;
using IndexGroups = std::vector<IndexList>;

struct VertexLayout {
#define LAYOUT_LIST(tag, name, type, sizeCheck, sizeLine, part, field) type name;
#include "nodes/blinkShaper/layout/VertexLayoutLists.def"
};

// N, the columns of each lid row: the entries of upInnerLine.
inline std::size_t columnCountOf(const VertexLayout& layout) { return layout.upInnerLine.size(); }

enum class LayoutTag {
#define LAYOUT_LIST(tag, name, type, sizeCheck, sizeLine, part, field) name = tag,
#include "nodes/blinkShaper/layout/VertexLayoutLists.def"
};

enum class LayoutSizeCheck {
    kRowSize,     // N entries (groups)
    kCornerSize,  // two entries
    kNoSizeCheck,
};

// The ContourPoint member that a list fills.
enum class ContourField { innerVertex, outerVertex, innerAndOuterVertex, betweenVertices, centerVertices };

// One row of VertexLayoutLists.def. Exactly one of `flat` and `groups` is set.
struct LayoutList {
    LayoutTag tag;
    const char* name;  // as the texts print it
    LayoutSizeCheck sizeCheck;
    const char* sizeLine;  // "" without a size check
    ContourPart part;
    ContourField field;
    IndexList VertexLayout::*flat;
    IndexGroups VertexLayout::*groups;
};

namespace detail {
constexpr IndexList VertexLayout::*flatMember(IndexList VertexLayout::*member) { return member; }
constexpr IndexList VertexLayout::*flatMember(IndexGroups VertexLayout::*) { return nullptr; }
constexpr IndexGroups VertexLayout::*groupMember(IndexList VertexLayout::*) { return nullptr; }
constexpr IndexGroups VertexLayout::*groupMember(IndexGroups VertexLayout::*member) { return member; }
}  // namespace detail

// The rows in tag order: row t describes tag t.
constexpr LayoutList kLayoutLists[] = {
#define LAYOUT_LIST(tag, name, type, sizeCheck, sizeLine, part, field) \
    {LayoutTag::name,                                                  \
     #name,                                                            \
     LayoutSizeCheck::sizeCheck,                                       \
     sizeLine,                                                         \
     ContourPart::part,                                                \
     ContourField::field,                                              \
     detail::flatMember(&VertexLayout::name),                          \
     detail::groupMember(&VertexLayout::name)},
#include "nodes/blinkShaper/layout/VertexLayoutLists.def"
};

constexpr int kLayoutListCount = static_cast<int>(sizeof(kLayoutLists) / sizeof(kLayoutLists[0]));

namespace detail {
constexpr bool rowsInTagOrder() {
    for (int t = 0; t < kLayoutListCount; ++t)
        if (static_cast<int>(kLayoutLists[t].tag) != t) return false;
    return true;
}
}  // namespace detail

static_assert(detail::rowsInTagOrder(), "the rows of VertexLayoutLists.def must run from tag 0 up, one per tag");

constexpr const LayoutList& layoutList(LayoutTag tag) { return kLayoutLists[static_cast<int>(tag)]; }

namespace detail {
constexpr bool isInnerOrOuter(ContourField field) {
    return field == ContourField::innerVertex || field == ContourField::outerVertex;
}

// The row that fills `field` of `part`'s contour points, or -1.
constexpr int rowFilling(ContourPart part, ContourField field) {
    for (int t = 0; t < kLayoutListCount; ++t) {
        const LayoutList& list = kLayoutLists[t];
        const bool pair = isInnerOrOuter(field) && list.field == ContourField::innerAndOuterVertex;
        if (list.part == part && (list.field == field || pair)) return t;
    }
    return -1;
}

// Each contour part takes its inner, outer, between and centre vertices from a list,
// the vertices from flat lists and the groups from group lists; a lid row's lists are
// counted against N, a corner's flat list against two, and a corner's group lists not
// at all.
constexpr bool everyPartHasItsLists() {
    constexpr ContourField kFields[] = {ContourField::innerVertex, ContourField::outerVertex,
                                        ContourField::betweenVertices, ContourField::centerVertices};
    for (int p = 0; p < kContourPartCount; ++p)
        for (ContourField field : kFields)
            if (rowFilling(static_cast<ContourPart>(p), field) < 0) return false;
    for (const LayoutList& list : kLayoutLists) {
        const bool vertexField = isInnerOrOuter(list.field) || list.field == ContourField::innerAndOuterVertex;
        if ((list.flat != nullptr) != vertexField) return false;
        const bool cornerPair = list.flat != nullptr && !isColumnPart(list.part);
        if ((list.field == ContourField::innerAndOuterVertex) != cornerPair) return false;
        const LayoutSizeCheck expected = isColumnPart(list.part) ? LayoutSizeCheck::kRowSize
                                         : list.flat             ? LayoutSizeCheck::kCornerSize
                                                                 : LayoutSizeCheck::kNoSizeCheck;
        if (list.sizeCheck != expected) return false;
    }
    return true;
}
}  // namespace detail

static_assert(detail::everyPartHasItsLists(),
              "the rows of VertexLayoutLists.def must give every contour part its four lists, each with its check");

// The list that fills `field` of the contour points of `part`; a corner's inner and
// outer vertex both come from its two-entry list.
constexpr const LayoutList& listFilling(ContourPart part, ContourField field) {
    return kLayoutLists[detail::rowFilling(part, field)];
}

// The groups of a group list that the rig keeps: one per column of a lid row, only
// group 0 of a corner's list.
constexpr std::size_t keptGroupCount(const LayoutList& list, std::size_t columnCount) {
    return isColumnPart(list.part) ? columnCount : 1;
}

}  // namespace blinkShaper
