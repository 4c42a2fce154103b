#pragma once
// The eyelid solver's fixed numbers and its guards against degenerate input, named
// for what they do. The float and double widths are deliberate: each step rounds
// exactly where the solver's arithmetic rounds. Each guard leaves a well-formed rig
// bit for bit as the plain arithmetic would, and only replaces a division by a zero
// length or divisor of the rig (or a value that is not a number) with a finite value.
// Nothing guards the projective divide of a point taken through a matrix: a deformer or
// scene matrix whose fourth column makes w' zero still gives infinite points.
#include <cmath>
#include <initializer_list>
#include <limits>

namespace blinkShaper {

// The closest-point search on an eyeball sphere has no distance limit.
constexpr double kUnboundedSearchDistance = std::numeric_limits<double>::max();

// The closed key of a column pair lies midway between the two lids' projections.
constexpr float kClosedKeyBlend = 0.5f;
// The lids' open-base travels are averaged at the middle column.
constexpr float kTravelBlend = 0.5f;
// A tenth of overDirectionOffset tilts both lids' overDirection towards +u.
constexpr double kOverDirectionOffsetScale = 0.1;

// The middle column that carries both lid blocks and the start line: ceil(N / 2) - 1.
constexpr int middleColumn(int columnCount) { return columnCount / 2 + columnCount % 2 - 1; }

// The start line and the over-open drives divide by the upper middle column's
// open-base travel (and by sums that vanish with it): a travel of 0 has no start line.
inline bool hasUpperOpenBaseTravel(float upperOpenBaseTravel) { return upperOpenBaseTravel != 0.0f; }

inline bool allFinite(std::initializer_list<float> values) {
    for (float value : values)
        if (!std::isfinite(value)) return false;
    return true;
}

// The deform pass's guards.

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
// ((a - b) / d x L / L): the two float roundings of that round trip are part of every
// key-path result. A segment of length 0 would turn the fraction into NaN there, so it
// is then taken directly.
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
