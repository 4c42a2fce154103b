// The rig set-up of the layout pass.
#include "nodes/blinkShaper/EyeRigSetup.h"

namespace blinkShaper {

namespace {

// References to one row's four layout lists, so that fillRow can serve the upper and the lower row
// without copying them; the lists must outlive the call.
struct RowLists {
    const IndexList& innerLine;
    const IndexList& outerLine;
    const IndexGroups& betweenPoints;
    const IndexGroups& centerPoints;
};

// Every column, old or new, gets the block's address; the block is a member of the same rig, so
// the pointer lies inside the rig that owns the row.
void sizeRow(ColumnRow& row, std::size_t columnCount, LidBlock& lid) {
    row.resize(columnCount);
    for (EyelidColumn& column : row) column.lid = &lid;
}

// Column k reads entry k of each of the four lists, so each list needs at least row.size()
// entries, which checkLayoutSizes guarantees by requiring exactly N.
void fillRow(ColumnRow& row, const RowLists& lists) {
    for (std::size_t k = 0; k < row.size(); ++k) {
        row[k].innerVertex = lists.innerLine[k];
        row[k].outerVertex = lists.outerLine[k];
        row[k].betweenVertices = lists.betweenPoints[k];
        row[k].centerVertices = lists.centerPoints[k];
    }
}

// Group 0 of a corner group list; further groups are not used, and a list without
// groups gives the corner no group.
IndexList firstGroup(const IndexGroups& groups) { return groups.empty() ? IndexList() : groups.front(); }

// Reads entries 0 and 1 of cornerList as the inner and outer vertex; checkLayoutSizes has made
// sure the list has exactly two.
void fillCorner(ContourPoint& corner, const IndexList& cornerList, const IndexGroups& betweenPoints,
                const IndexGroups& centerPoints) {
    corner.innerVertex = cornerList[0];
    corner.outerVertex = cornerList[1];
    corner.betweenVertices = firstGroup(betweenPoints);
    corner.centerVertices = firstGroup(centerPoints);
}

}  // namespace

// The rows are sized before they are filled and the corners resized to two before they are
// indexed; for example an upInnerLine of 5 entries gives 5 columns in each row.
void buildEyeRows(EyeRig& rig, const VertexLayout& layout) {
    const std::size_t columnCount = layout.upInnerLine.size();
    sizeRow(rig.upperColumns, columnCount, rig.upperLid);
    sizeRow(rig.lowerColumns, columnCount, rig.lowerLid);
    rig.corners.resize(2);
    fillRow(rig.upperColumns, {layout.upInnerLine, layout.upOuterLine, layout.upBetweenPoints, layout.upCenterPoints});
    fillRow(rig.lowerColumns,
            {layout.lowInnerLine, layout.lowOuterLine, layout.lowBetweenPoints, layout.lowCenterPoints});
    fillCorner(rig.corners[0], layout.inCorner, layout.inBetweenPoints, layout.inCenterPoints);
    fillCorner(rig.corners[1], layout.outCorner, layout.outBetweenPoints, layout.outCenterPoints);
}

}  // namespace blinkShaper
