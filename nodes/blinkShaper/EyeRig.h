#pragma once
// The record of one eye: its centre, its two rows of lid columns, its two corners,
// one block per lid, its start line, and the list of its rows in processing order.
//
// A rig refers into itself: `columnLists` points at its own rows, and every column's
// `lid` at its own row's block. The solver builds rigs in place and never relocates
// them, but every copy and move (construction and assignment) re-points both kinds of
// reference into the new rig, so a rig can be held in a growing std::vector safely.
// A moved-from rig is left with empty rows and no `columnLists`.
#include <ImathVec.h>

#include <vector>

#include "nodes/blinkShaper/ContourPoint.h"
#include "nodes/blinkShaper/EyelidColumn.h"
#include "nodes/blinkShaper/LidBlock.h"

namespace blinkShaper {

using ColumnRow = std::vector<EyelidColumn>;

struct EyeRig {
    EyeRig() = default;
    EyeRig(const EyeRig& other);
    EyeRig(EyeRig&& other) noexcept;
    EyeRig& operator=(const EyeRig& other);
    EyeRig& operator=(EyeRig&& other) noexcept;
    ~EyeRig() = default;

    Imath::V3d centerEye{0.0, 0.0, 0.0};  // every key distance is measured from it
    int columnCount = 0;                  // N: columns per row, the entries of upInnerLine
    float startLine = 0.0f;               // drive of the closed key; 1 upper open, -1 lower open
    float overDirectionOffset = 0.0f;     // a tenth of it is added to both lids' overDirection u
    ColumnRow upperColumns;
    ColumnRow lowerColumns;
    std::vector<ContourPoint> corners;  // 0: in corner, 1: out corner
    LidBlock upperLid;
    LidBlock lowerLid;                                                  // the rig build makes its isUpper false
    std::vector<ColumnRow*> columnLists{&upperColumns, &lowerColumns};  // rows in processing order
    // Whether the curve pass has computed the keys, lid blocks and startLine since the
    // rig was built: a rig whose sphere was missing then has none to deform with.
    bool keysComputed = false;

private:
    // Turns every reference that pointed into `source` into the same reference into
    // this rig; references to anywhere else (a null lid) stay as they are.
    void pointIntoSelfFrom(const EyeRig& source) noexcept;
};

}  // namespace blinkShaper
