#pragma once
// The distance blend between two lid keys, where the column evaluation and the corners
// meet a fraction t of the way from one key to the next.

namespace blinkShaper {

// k0 (1 - t) + k1 t: the weight 1 - t, the first product and the sum in double, the
// second product k1 t in float, the result rounded to float.
inline float blendKeyDistance(float from, float to, float t) {
    return static_cast<float>(static_cast<double>(from) * (1.0 - static_cast<double>(t)) + static_cast<double>(to * t));
}

}  // namespace blinkShaper
