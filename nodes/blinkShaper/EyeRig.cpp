// Copies and moves of a rig, which must not leave the new rig pointing into the old.
#include "nodes/blinkShaper/EyeRig.h"

#include <utility>

namespace blinkShaper {

namespace {

// Returns the matching block of target when lid points at source's upper or lower block; any other
// pointer, null included, is returned unchanged, so a column whose lid lies outside source keeps
// it.
LidBlock* mappedLid(LidBlock* lid, const EyeRig& source, EyeRig& target) noexcept {
    if (lid == &source.upperLid) return &target.upperLid;
    if (lid == &source.lowerLid) return &target.lowerLid;
    return lid;
}

}  // namespace

// Member-wise copying leaves columnLists holding the addresses of other's rows and every column's
// lid aimed at other's blocks; pointIntoSelfFrom then turns both kinds of reference into
// references into this rig.
EyeRig::EyeRig(const EyeRig& other)
    : centerEye(other.centerEye),
      columnCount(other.columnCount),
      startLine(other.startLine),
      overDirectionOffset(other.overDirectionOffset),
      upperColumns(other.upperColumns),
      lowerColumns(other.lowerColumns),
      corners(other.corners),
      upperLid(other.upperLid),
      lowerLid(other.lowerLid),
      columnLists(other.columnLists),
      keysComputed(other.keysComputed) {
    pointIntoSelfFrom(other);
}

// Moving the rows hands over their element storage, so the columns still carry lid pointers into
// other's blocks, and columnLists still names other's rows; pointIntoSelfFrom re-points both kinds
// of reference afterwards.
EyeRig::EyeRig(EyeRig&& other) noexcept
    : centerEye(other.centerEye),
      columnCount(other.columnCount),
      startLine(other.startLine),
      overDirectionOffset(other.overDirectionOffset),
      upperColumns(std::move(other.upperColumns)),
      lowerColumns(std::move(other.lowerColumns)),
      corners(std::move(other.corners)),
      upperLid(other.upperLid),
      lowerLid(other.lowerLid),
      columnLists(std::move(other.columnLists)),
      keysComputed(other.keysComputed) {
    pointIntoSelfFrom(other);
}

// The copy is built first and then moved in, so the move assignment does all the re-pointing for
// both constructors' results.
EyeRig& EyeRig::operator=(const EyeRig& other) {
    if (this == &other) return *this;
    EyeRig copy(other);
    return *this = std::move(copy);
}

EyeRig& EyeRig::operator=(EyeRig&& other) noexcept {
    if (this == &other) return *this;
    centerEye = other.centerEye;
    columnCount = other.columnCount;
    startLine = other.startLine;
    overDirectionOffset = other.overDirectionOffset;
    upperColumns = std::move(other.upperColumns);
    lowerColumns = std::move(other.lowerColumns);
    corners = std::move(other.corners);
    upperLid = other.upperLid;
    lowerLid = other.lowerLid;
    columnLists = std::move(other.columnLists);
    keysComputed = other.keysComputed;
    // This runs after every member is taken, so each row and block that it re-points to already
    // holds its new contents.
    pointIntoSelfFrom(other);
    // Whatever the moved-from containers still hold must not point into this rig.
    other.pointIntoSelfFrom(*this);
    return *this;
}

void EyeRig::pointIntoSelfFrom(const EyeRig& source) noexcept {
    // Only the entries naming source's two rows change, and each keeps its slot, so the processing
    // order of columnLists survives the copy.
    for (ColumnRow*& row : columnLists) {
        if (row == &source.upperColumns)
            row = &upperColumns;
        else if (row == &source.lowerColumns)
            row = &lowerColumns;
    }
    for (EyelidColumn& column : upperColumns) column.lid = mappedLid(column.lid, source, *this);
    for (EyelidColumn& column : lowerColumns) column.lid = mappedLid(column.lid, source, *this);
}

}  // namespace blinkShaper
