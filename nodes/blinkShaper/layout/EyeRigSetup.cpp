// The rig set-up of the layout pass.
#include "nodes/blinkShaper/layout/EyeRigSetup.h"

namespace blinkShaper {

namespace {

void sizeRow(ColumnRow& row, std::size_t columnCount, LidBlock& lid) {
    row.resize(columnCount);
    for (EyelidColumn& column : row) column.lid = &lid;
}

// Entry `entry` of a flat list into the point; a corner's two-entry list gives both its
// vertices.
void fillVertex(ContourPoint& point, ContourField field, const IndexList& list, std::size_t entry) {
    switch (field) {
        case ContourField::innerVertex:
            point.innerVertex = list[entry];
            return;
        case ContourField::outerVertex:
            point.outerVertex = list[entry];
            return;
        case ContourField::innerAndOuterVertex:
            point.innerVertex = list[0];
            point.outerVertex = list[1];
            return;
        case ContourField::betweenVertices:
        case ContourField::centerVertices:
            return;
    }
}

void fillGroup(ContourPoint& point, ContourField field, const IndexList& group) {
    if (field == ContourField::betweenVertices) point.betweenVertices = group;
    if (field == ContourField::centerVertices) point.centerVertices = group;
}

// Group 0 of a corner group list; further groups are not used, and a list without
// groups gives the corner no group.
IndexList firstGroup(const IndexGroups& groups) { return groups.empty() ? IndexList() : groups.front(); }

void fillRow(ColumnRow& row, const VertexLayout& layout, const LayoutList& list) {
    for (std::size_t k = 0; k < row.size(); ++k) {
        if (list.flat)
            fillVertex(row[k], list.field, layout.*list.flat, k);
        else
            fillGroup(row[k], list.field, (layout.*list.groups)[k]);
    }
}

void fillCorner(ContourPoint& corner, const VertexLayout& layout, const LayoutList& list) {
    if (list.flat)
        fillVertex(corner, list.field, layout.*list.flat, 0);
    else
        fillGroup(corner, list.field, firstGroup(layout.*list.groups));
}

// The list's entries into the contour points of its part.
void fillFromList(EyeRig& rig, const VertexLayout& layout, const LayoutList& list) {
    switch (list.part) {
        case ContourPart::upperColumn:
            return fillRow(rig.upperColumns, layout, list);
        case ContourPart::lowerColumn:
            return fillRow(rig.lowerColumns, layout, list);
        case ContourPart::innerCorner:
            return fillCorner(rig.corners[0], layout, list);
        case ContourPart::outerCorner:
            return fillCorner(rig.corners[1], layout, list);
    }
}

}  // namespace

void buildEyeRows(EyeRig& rig, const VertexLayout& layout) {
    const std::size_t columnCount = columnCountOf(layout);
    sizeRow(rig.upperColumns, columnCount, rig.upperLid);
    sizeRow(rig.lowerColumns, columnCount, rig.lowerLid);
    rig.corners.resize(2);
    for (const LayoutList& list : kLayoutLists) fillFromList(rig, layout, list);
}

}  // namespace blinkShaper
