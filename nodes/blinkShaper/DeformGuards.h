#pragma once
// Named guards of the deform pass against degenerate rigs. Each one leaves a
// well-formed rig bit for bit as the plain arithmetic would, and only replaces a
// division by zero with the value that keeps every output finite.
#include <cmath>

namespace blinkShaper {

// A rest measure of length 0 (an inner vertex at the eye centre, a zero rest chord
// or chain, coinciding corner points or soft-region anchors) scales by 1.
inline double scaleOrOne(double newLength, double restLength) {
    return restLength == 0.0 ? 1.0 : newLength / restLength;
}

// A key-path divisor of 0 (a startLine of 1 met from the wrong side, an overOpenDrive
// of exactly 1) divides by 1 instead, so the lid stays on the key it has reached.
inline float divisorOrOne(float divisor) { return divisor == 0.0f ? 1.0f : divisor; }
inline double divisorOrOne(double divisor) { return divisor == 0.0 ? 1.0 : divisor; }

// The fraction along a key segment, taken through its uv length L and back
// ((a - b) / d x L / L) as the lid has always done; a segment of length 0 would turn
// the fraction into NaN there, so it is then taken directly.
inline float fractionThroughLength(float numerator, float divisor, float length) {
    const float fraction = numerator / divisorOrOne(divisor);
    if (length == 0.0f) return fraction;
    const float scaled = fraction * length;
    return scaled / length;
}

// The chain blend of a column whose rest and current gaps are both 0 (or otherwise
// not a number) keeps the straight chord.
inline float blendOrZero(float fraction) { return std::isnan(fraction) ? 0.0f : fraction; }

}  // namespace blinkShaper
