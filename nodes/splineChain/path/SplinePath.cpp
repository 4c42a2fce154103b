#include "nodes/splineChain/path/SplinePath.h"

#include <cmath>

#include "nodes/splineChain/ChainThresholds.h"

namespace splineChain {

namespace {

// The walking parameter advances by a single-precision 0.01, so its 99th step ends at
// about 0.98999935 rather than 0.99; the results depend on that drift.
constexpr float kStep = 0.01f;
constexpr int kMaxSteps = 99;

// The last step of a walk that stopped at a parameter: its bounds and the polyline
// length at each end.
struct ParameterStep {
    float tPrev = 0.0f;
    float t = 0.0f;
    double lengthBefore = 0.0;
    double length = 0.0;
};

// The last step of a walk that stopped at a length. The interpolation takes the length
// before the step in single precision; the sum itself runs on in double.
struct LengthStep {
    float tPrev = 0.0f;
    float t = kStep;
    float lengthBefore = 0.0f;
    double sumBefore = 0.0;
    double length = 0.0;
};

// Walks the chords until the parameter reaches u or the step limit is hit.
ParameterStep walkToParameter(const SplinePath& path, float u) {
    ParameterStep step;
    Imath::V3d prev = path.pointAt(0.0f);
    for (int k = 1; k <= kMaxSteps; ++k) {
        step.tPrev = step.t;
        step.lengthBefore = step.length;
        step.t = step.t + kStep;
        const Imath::V3d p = path.pointAt(step.t);
        step.length = step.lengthBefore + (p - prev).length();
        prev = p;
        if (step.t >= u) break;
    }
    return step;
}

// Walks the chords until the polyline length reaches `target` (a tie stops it) or the
// step limit is hit.
LengthStep walkToLength(const SplinePath& path, double target) {
    LengthStep step;
    Imath::V3d prev = path.pointAt(0.0f);
    for (int k = 1; k <= kMaxSteps; ++k) {
        step.sumBefore = step.length;
        step.lengthBefore = static_cast<float>(step.length);
        const Imath::V3d p = path.pointAt(step.t);
        step.length = (p - prev).length() + step.length;
        prev = p;
        if (step.length >= target || k == kMaxSteps) break;
        step.tPrev = step.t;
        step.t = step.t + kStep;
    }
    return step;
}

// Whether the last step is useless for extrapolating past the end of the walk: it leaves
// the sum where it was, or does not lift it above the float-rounded length before it.
// That is the case when the last controls coincide, as freshly duplicated ones do: the
// last chords are zero or rounding noise, and the extrapolation would divide by the
// rounding error of the length before the step, whose sign is arbitrary (a length past
// the end could come out as 0 instead of 1).
bool addsNoLength(const LengthStep& step) {
    return !(step.length > step.sumBefore) || !(step.length - step.lengthBefore > 0.0);
}

float clampToUnit(float r) {
    if (r < 0.0f) return 0.0f;
    if (r > 1.0f) return 1.0f;
    return r;
}

}  // namespace

// Past the end of the walk the last step's chord is extrapolated.
double SplinePath::lengthAt(float u) const {
    if (static_cast<double>(u) <= threshold::kPathStart) return 0.0;
    const ParameterStep step = walkToParameter(*this, u);
    const float f = (u - step.tPrev) / (step.t - step.tPrev);
    return step.lengthBefore + static_cast<double>(f) * (step.length - step.lengthBefore);
}

// The threshold is strict here, unlike lengthAt's.
float SplinePath::parameterAt(double length) const {
    if (length < threshold::kPathStart) return 0.0f;
    const LengthStep step = walkToLength(*this, length);
    // Ran out short of the length on a step that cannot be extrapolated: the end is as far
    // as the path goes.
    if (step.length < length && addsNoLength(step)) return 1.0f;
    const double quotient = (length - step.lengthBefore) / (step.length - step.lengthBefore);
    // NaN only when both sides are zero (the length falls exactly on the end of a step
    // that adds nothing over the rounded length before it), both are infinite, or a NaN
    // came in: take the end of the step, where the walk stopped.
    const float f = std::isnan(quotient) ? 1.0f : static_cast<float>(quotient);
    return clampToUnit(step.tPrev + (step.t - step.tPrev) * f);
}

// A forward difference, or a backward one at the end, so the tangent always points
// towards increasing parameter.
Imath::V3d SplinePath::tangentAt(float u) const {
    const Imath::V3d p = pointAt(u);
    const double ahead = static_cast<double>(u) + threshold::kTangentStep;
    if (ahead < 1.0) return (pointAt(static_cast<float>(ahead)) - p).normalized();
    return (p - pointAt(static_cast<float>(static_cast<double>(u) - threshold::kTangentStep))).normalized();
}

}  // namespace splineChain
