#pragma once
// The record of one eye: its centre, its two rows of lid columns, its two corners,
// one block per lid, its start line, and the list of its rows in processing order.
//
// A rig refers into itself: `columnLists` points at its own rows, and every column's
// `lid` at its own row's block. The solver builds rigs in place and never relocates
// them, but every copy and move (construction and assignment) re-points both kinds of
// reference into the new rig, so a rig can be held in a growing std::vector safely.
// A moved-from rig is left with empty rows and no `columnLists`.
//
// The fields live in EyeRigFields, which the compiler copies and moves member by member;
// EyeRig adds nothing but the re-pointing step after each copy and move. A new field goes
// into EyeRigFields and every copy and move carries it without naming it.
#include <ImathVec.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "nodes/blinkShaper/records/ContourPoint.h"
#include "nodes/blinkShaper/records/EyelidColumn.h"
#include "nodes/blinkShaper/records/LidBlock.h"

namespace blinkShaper {

using ColumnRow = std::vector<EyelidColumn>;

struct EyeRigFields {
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
};

struct EyeRig : EyeRigFields {
    EyeRig() = default;
    EyeRig(const EyeRig& other);
    EyeRig(EyeRig&& other) noexcept;
    EyeRig& operator=(const EyeRig& other);
    EyeRig& operator=(EyeRig&& other) noexcept;
    ~EyeRig() = default;

private:
    // Turns every reference that pointed into `source` into the same reference into
    // this rig; references to anywhere else (a null lid) stay as they are.
    void pointIntoSelfFrom(const EyeRig& source) noexcept;
};

// Whether an eye's rig was laid out: N of at least 1, both rows of N columns and two
// corners. Under a closed caching gate an eye can have no rig (eyes were added since
// the rebuild) or a fresh one (its eyeEnvelope was off then, or the rebuild stopped at
// a fault); the per-eye passes after the layout pass skip such an eye.
inline bool isLaidOut(const EyeRig& rig) {
    const auto count = static_cast<std::size_t>(rig.columnCount);
    return rig.columnCount >= 1 && rig.upperColumns.size() == count && rig.lowerColumns.size() == count &&
           rig.corners.size() == 2;
}

// Eye `eye`'s rig when it was laid out; otherwise null.
inline const EyeRig* laidOutRig(const std::vector<EyeRig>& rigs, int eye) {
    if (eye < 0 || static_cast<std::size_t>(eye) >= rigs.size()) return nullptr;
    const EyeRig& rig = rigs[static_cast<std::size_t>(eye)];
    return isLaidOut(rig) ? &rig : nullptr;
}

// The same rig, writable through `rigs`.
inline EyeRig* laidOutRig(std::vector<EyeRig>& rigs, int eye) {
    return const_cast<EyeRig*>(laidOutRig(std::as_const(rigs), eye));
}

// Eye `eye`'s rig when the deform pass can move it: laid out, with the keys that the
// curve pass computes; otherwise null.
inline const EyeRig* deformableRig(const std::vector<EyeRig>& rigs, int eye) {
    const EyeRig* rig = laidOutRig(rigs, eye);
    return rig && rig->keysComputed ? rig : nullptr;
}

// The same rig, writable through `rigs`.
inline EyeRig* deformableRig(std::vector<EyeRig>& rigs, int eye) {
    return const_cast<EyeRig*>(deformableRig(std::as_const(rigs), eye));
}

}  // namespace blinkShaper
