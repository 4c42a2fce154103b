#pragma once
// The eyelid solver's fixed numbers and its guards against degenerate input, named
// for what they do. The float and double widths are deliberate: each step rounds
// exactly where the solver's arithmetic is specified to round.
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

// getCurveCVs' expected count that turns the count check off.
constexpr int kAnyCvCount = -1;

// Points per lid curve and per working curve: the outer corner, N upper columns, the
// inner corner and N lower columns.
constexpr int contourPointCount(int columnCount) { return 2 * columnCount + 2; }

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

}  // namespace blinkShaper
