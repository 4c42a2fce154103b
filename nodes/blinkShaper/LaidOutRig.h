#pragma once
// Whether an eye's rig was laid out: N of at least 1, both rows of N columns and two
// corners. Under a closed caching gate an eye can have no rig (eyes were added since
// the rebuild) or a fresh one (its eyeEnvelope was off then, or the rebuild stopped at
// a fault); the per-eye passes after the layout pass skip such an eye.
#include <cstddef>
#include <vector>

#include "nodes/blinkShaper/EyeRig.h"

namespace blinkShaper {

inline bool isLaidOut(const EyeRig& rig) {
    const auto count = static_cast<std::size_t>(rig.columnCount);
    return rig.columnCount >= 1 && rig.upperColumns.size() == count && rig.lowerColumns.size() == count &&
           rig.corners.size() == 2;
}

// Eye `eye`'s rig when it was laid out; otherwise null.
inline EyeRig* laidOutRig(std::vector<EyeRig>& rigs, int eye) {
    if (eye < 0 || static_cast<std::size_t>(eye) >= rigs.size()) return nullptr;
    EyeRig& rig = rigs[static_cast<std::size_t>(eye)];
    return isLaidOut(rig) ? &rig : nullptr;
}

// Eye `eye`'s rig when the deform pass can move it: laid out, with the keys that the
// curve pass computes; otherwise null.
inline EyeRig* deformableRig(std::vector<EyeRig>& rigs, int eye) {
    EyeRig* rig = laidOutRig(rigs, eye);
    return rig && rig->keysComputed ? rig : nullptr;
}

}  // namespace blinkShaper
