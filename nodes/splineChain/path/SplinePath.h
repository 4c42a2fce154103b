#pragma once
// The curve-chain's path: a chain of cubic Bezier segments through 3n + 1 control
// points (anchor, handle, handle, anchor, ...; neighbouring segments share anchors),
// with a global parameter running from 0 at the first point to 1 at the last.
//
// Arc length is measured on a chord polyline with a parameter step of 0.01 and at
// most 99 steps, walked again on every call: the path holds nothing but its points
// and can be read from many threads at once. The parameter steps are single
// precision and the points, weights and lengths double precision, on purpose: the
// results depend on that rounding, so keep every step's type as it is.
#include <ImathVec.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "nodes/splineChain/ChainThresholds.h"

namespace splineChain {

struct SplinePath {
    std::vector<Imath::V3d> controlPoints;

    // The point at parameter t in [0, 1]. Needs at least four points.
    Imath::V3d pointAt(float t) const;
    // The arc length from parameter 0 to u.
    double lengthAt(float u) const;
    // The parameter in [0, 1] at which the arc length `length` is reached; about 0.99 or
    // more past the measured length, and 1 past the end of a path whose last stretch
    // has no length.
    float parameterAt(double length) const;
    // The unit tangent at u in [0, 1], pointing towards increasing parameter; (0, 0, 0)
    // where the path does not move.
    Imath::V3d tangentAt(float u) const;
};

// Inline: every length walk evaluates it up to a hundred times.
//
// The segment index is floor(nseg * t - 0.00001): the bias puts t = j / nseg at the end
// of segment j - 1, so t = 1 ends the last segment instead of starting one that does
// not exist. The index is clamped to [0, nseg - 1] without a float-to-int conversion
// of an out-of-range value: a NaN t takes segment 0 and an infinite t an end segment
// (their points are then NaN or infinite, but nothing is read outside the points).
// For t in [0, 1] the clamp never changes the index.
inline Imath::V3d SplinePath::pointAt(float t) const {
    const double segmentCount = std::floor((static_cast<double>(controlPoints.size()) + 2.0) / 3.0) - 1.0;
    const int nseg = static_cast<int>(segmentCount);
    const float s = static_cast<float>(nseg) * t;
    const double first = std::floor(static_cast<double>(s) - threshold::kSegmentBias);
    int segment = 0;
    if (first > 0.0) segment = first < static_cast<double>(nseg - 1) ? static_cast<int>(first) : nseg - 1;

    const double v = static_cast<double>(s - static_cast<float>(segment));
    const double w = 1.0 - v;
    const double b0 = std::pow(w, 3);
    const double b1 = 3.0 * v * w * w;
    const double b2 = 3.0 * v * v * w;
    const double b3 = std::pow(v, 3);
    const Imath::V3d* p = &controlPoints[3 * static_cast<std::size_t>(segment)];
    return p[0] * b0 + p[1] * b1 + p[2] * b2 + p[3] * b3;
}

}  // namespace splineChain
