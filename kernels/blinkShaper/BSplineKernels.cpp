// Knot-span search, basis functions and curve point, compiled once per instruction set.
#include "kernels/blinkShaper/VectorKernels.h"
#include "kernels/common/CompiledTarget.h"
#include "kernels/common/LaneMask.h"

namespace kernels::blinkShaper::GX_KERNEL_TARGET {
using namespace kernels::GX_KERNEL_TARGET;

namespace {

// Below p + 1 knots n = m - p - 1 wraps around and the search runs past the knots.
bool spanInLimits(std::uint32_t knotCount, std::uint32_t degree) {
    return degree <= kMaxDegree && knotCount >= degree + 1;
}

// A span below the degree only comes from a caller, never from the search: the knot
// index span + 1 - j would wrap around.
bool basisInLimits(std::uint32_t degree, std::uint32_t span) { return degree <= kMaxDegree && span >= degree; }

// Fewer than p + 1 control points (there are m - p - 1) send the basis past the knots
// and the sum past the points.
bool curveInLimits(std::uint32_t knotCount, std::uint32_t degree) {
    return degree <= kMaxDegree && knotCount >= 2 * degree + 2;
}

std::uint32_t searchSpan(const float* knots, std::uint32_t knotCount, std::uint32_t degree, float u) {
    if (!spanInLimits(knotCount, degree)) return degree;
    const std::uint32_t n = knotCount - degree - 1;
    if (n < 2) return degree;
    std::uint32_t candidate = n - 1;
    for (std::uint32_t i = 1; i < n; ++i) {
        if (u < knots[i]) {
            candidate = i - 1;
            break;
        }
    }
    return candidate > degree ? candidate : degree;
}

// The scalar form's widths: knot differences held in double, and each quotient, sum and
// product formed in double from float values, then rounded to float when stored.
void basisMixedWidth(const float* knots, std::uint32_t degree, std::uint32_t span, float u, float* basis) {
    double left[kBasisScratchSize] = {};
    double right[kBasisScratchSize] = {};
    basis[0] = 1.0f;
    for (std::uint32_t j = 1; j <= degree; ++j) {
        left[j] = double(u - knots[span + 1 - j]);
        right[j] = double(knots[span + j] - u);
        float saved = 0.0f;
        for (std::uint32_t r = 0; r < j; ++r) {
            const float temp = float(double(basis[r]) / (right[r + 1] + left[j - r]));
            basis[r] = float(double(saved) + right[r + 1] * double(temp));
            saved = float(left[j - r] * double(temp));
        }
        basis[j] = saved;
    }
}

// The lane form's widths: every step in float.
void basisFloatWidth(const float* knots, std::uint32_t degree, std::uint32_t span, float u, float* basis) {
    float left[kBasisScratchSize] = {};
    float right[kBasisScratchSize] = {};
    basis[0] = 1.0f;
    for (std::uint32_t j = 1; j <= degree; ++j) {
        left[j] = u - knots[span + 1 - j];
        right[j] = knots[span + j] - u;
        float saved = 0.0f;
        for (std::uint32_t r = 0; r < j; ++r) {
            const float temp = basis[r] / (right[r + 1] + left[j - r]);
            basis[r] = saved + right[r + 1] * temp;
            saved = left[j - r] * temp;
        }
        basis[j] = saved;
    }
}

// Accumulated in double from zero in the order of the basis values.
KernelPoint weightedSum(const KernelPoint* points, const float* basis, std::uint32_t span, std::uint32_t degree) {
    KernelPoint sum = {0.0, 0.0, 0.0};
    for (std::uint32_t k = 0; k <= degree; ++k) {
        const KernelPoint& point = points[span - degree + k];
        const double weight = double(basis[k]);
        sum.x = sum.x + weight * point.x;
        sum.y = sum.y + weight * point.y;
        sum.z = sum.z + weight * point.z;
    }
    return sum;
}

KernelPoint laneCurvePoint(const KernelPoint* points, const float* knots, std::uint32_t degree, std::uint32_t knotCount,
                           float u) {
    if (!curveInLimits(knotCount, degree)) return KernelPoint{0.0, 0.0, 0.0};
    const std::uint32_t span = searchSpan(knots, knotCount, degree, u);
    float basis[kBasisScratchSize] = {};
    basisFloatWidth(knots, degree, span, u, basis);
    return weightedSum(points, basis, span, degree);
}

}  // namespace
}  // namespace kernels::blinkShaper::GX_KERNEL_TARGET

// Qualified definitions, so an entry that drifts from its declaration fails to compile.
namespace kernels::blinkShaper {

std::uint32_t GX_KERNEL_TARGET::findSpan(const float* knots, std::uint32_t knotCount, std::uint32_t degree, float u,
                                         const std::int32_t* /*laneMask*/) {
    return searchSpan(knots, knotCount, degree, u);
}

void GX_KERNEL_TARGET::findSpanLanes(const float* knots, std::uint32_t knotCount, std::uint32_t degree, const float* u,
                                     std::uint32_t* span, const std::int32_t* laneMask) {
    const std::uint64_t on = laneBits(laneMask);
    for (int lane = 0; lane < kLaneCount; ++lane) {
        if (laneIsOn(on, lane)) span[lane] = searchSpan(knots, knotCount, degree, u[lane]);
    }
}

void GX_KERNEL_TARGET::basisFuns(const float* knots, std::uint32_t degree, std::uint32_t span, float u, float* basis,
                                 const std::int32_t* /*laneMask*/) {
    if (basisInLimits(degree, span)) basisMixedWidth(knots, degree, span, u, basis);
}

void GX_KERNEL_TARGET::basisFunsLanes(const float* knots, std::uint32_t degree, const std::uint32_t* span,
                                      const float* u, float* basis, const std::int32_t* laneMask) {
    const std::uint64_t on = laneBits(laneMask);
    for (int lane = 0; lane < kLaneCount; ++lane) {
        if (!laneIsOn(on, lane) || !basisInLimits(degree, span[lane])) continue;
        float values[kBasisScratchSize] = {};
        basisFloatWidth(knots, degree, span[lane], u[lane], values);
        for (std::uint32_t r = 0; r <= degree; ++r) basis[r * kLaneCount + lane] = values[r];
    }
}

KernelPoint GX_KERNEL_TARGET::curvePoint(const KernelPoint* points, const float* knots, std::uint32_t degree,
                                         std::uint32_t knotCount, float u, const std::int32_t* /*laneMask*/) {
    if (!curveInLimits(knotCount, degree)) return KernelPoint{0.0, 0.0, 0.0};
    const std::uint32_t span = searchSpan(knots, knotCount, degree, u);
    float basis[kBasisScratchSize] = {};
    basisMixedWidth(knots, degree, span, u, basis);
    return weightedSum(points, basis, span, degree);
}

void GX_KERNEL_TARGET::curvePointLanes(const KernelPoint* points, const float* knots, std::uint32_t degree,
                                       std::uint32_t knotCount, const float* u, double* point,
                                       const std::int32_t* laneMask) {
    const std::uint64_t on = laneBits(laneMask);
    for (int lane = 0; lane < kLaneCount; ++lane) {
        if (!laneIsOn(on, lane)) continue;
        const KernelPoint result = laneCurvePoint(points, knots, degree, knotCount, u[lane]);
        point[lane] = result.x;
        point[kLaneCount + lane] = result.y;
        point[2 * kLaneCount + lane] = result.z;
    }
}

void GX_KERNEL_TARGET::curvePointEntryMasked(const KernelPoint* points, const float* knots, std::uint32_t degree,
                                             std::uint32_t knotCount, float u, KernelPoint& out,
                                             const std::int32_t* laneMask) {
    out = curvePoint(points, knots, degree, knotCount, u, laneMask);
}

void GX_KERNEL_TARGET::curvePointEntry(const KernelPoint* points, const float* knots, std::uint32_t degree,
                                       std::uint32_t knotCount, float u, KernelPoint& out) {
    std::int32_t allOn[kLaneCount];
    for (std::int32_t& word : allOn) word = -1;
    curvePointEntryMasked(points, knots, degree, knotCount, u, out, allOn);
}

}  // namespace kernels::blinkShaper
