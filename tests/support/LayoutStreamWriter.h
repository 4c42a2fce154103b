#pragma once
// Well-formed vertex layout streams for the tests and the benchmarks, written list by
// list through the layout table (VertexLayoutLists.def): a section is the list's tag,
// the count of its payload, then the payload (a flat list's indices, or each group's
// size followed by its indices).
//
// A layout can also be given per contour place: the vertices of each column and corner,
// in place order (ContourPlaces.h), which layoutOfPlaces spreads over the layout's lists
// as the rig set-up gathers them back.
#include <cstdint>
#include <vector>

#include "nodes/blinkShaper/layout/ContourPlaces.h"
#include "nodes/blinkShaper/layout/VertexLayout.h"

namespace layoutWriter {

using blinkShaper::IndexGroups;
using blinkShaper::IndexList;
using blinkShaper::LayoutTag;
using blinkShaper::VertexLayout;
using Stream = std::vector<std::int32_t>;

// The section of a flat list.
inline Stream section(LayoutTag tag, const IndexList& vertices) {
    Stream s{static_cast<std::int32_t>(tag), static_cast<std::int32_t>(vertices.size())};
    s.insert(s.end(), vertices.begin(), vertices.end());
    return s;
}

// The section of a group list.
inline Stream section(LayoutTag tag, const IndexGroups& groups) {
    Stream payload;
    for (const IndexList& group : groups) {
        payload.push_back(static_cast<std::int32_t>(group.size()));
        payload.insert(payload.end(), group.begin(), group.end());
    }
    Stream s{static_cast<std::int32_t>(tag), static_cast<std::int32_t>(payload.size())};
    s.insert(s.end(), payload.begin(), payload.end());
    return s;
}

// Every list of the layout as one section, in tag order; an empty list too.
inline Stream writeLayout(const VertexLayout& layout) {
    Stream s;
    for (const blinkShaper::LayoutList& list : blinkShaper::kLayoutLists) {
        const Stream next = list.flat ? section(list.tag, layout.*list.flat) : section(list.tag, layout.*list.groups);
        s.insert(s.end(), next.begin(), next.end());
    }
    return s;
}

// The vertices that the layout gives the lists of one contour place (for a corner, its
// first and second vertex and its two groups).
struct PlaceVertices {
    int inner = -1;
    int outer = -1;
    std::vector<int> centre;
    std::vector<int> between;
};

namespace detail {

inline int vertexOf(const PlaceVertices& place, blinkShaper::ContourField field) {
    return field == blinkShaper::ContourField::outerVertex ? place.outer : place.inner;
}

inline const std::vector<int>& groupOf(const PlaceVertices& place, blinkShaper::ContourField field) {
    return field == blinkShaper::ContourField::betweenVertices ? place.between : place.centre;
}

// The places of `part`'s contour points: one per column of a lid row, one for a corner.
inline std::vector<int> placesOf(blinkShaper::ContourPart part, int columns) {
    std::vector<int> places;
    const int count = blinkShaper::isColumnPart(part) ? columns : 1;
    for (int k = 0; k < count; ++k) places.push_back(blinkShaper::contourPlace(part, columns, k));
    return places;
}

}  // namespace detail

// The layout of an eye of `columns` columns per lid whose contour place p has the
// vertices `places[p]`: column k's entry (group) k of its row's lists, a corner's
// two-entry list and one group in each of its group lists.
inline VertexLayout layoutOfPlaces(int columns, const std::vector<PlaceVertices>& places) {
    using blinkShaper::ContourField;
    VertexLayout layout;
    for (const blinkShaper::LayoutList& list : blinkShaper::kLayoutLists) {
        for (int p : detail::placesOf(list.part, columns)) {
            const PlaceVertices& place = places[static_cast<std::size_t>(p)];
            if (list.field == ContourField::innerAndOuterVertex)
                layout.*list.flat = {place.inner, place.outer};
            else if (list.flat)
                (layout.*list.flat).push_back(detail::vertexOf(place, list.field));
            else
                (layout.*list.groups).push_back(detail::groupOf(place, list.field));
        }
    }
    return layout;
}

}  // namespace layoutWriter
