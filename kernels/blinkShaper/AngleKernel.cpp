// The angle between two vectors through a single-precision arc cosine, compiled once per
// instruction set. Only C library maths here (math.h): std:: overloads are inline code
// that each copy would emit with its own instructions.
#include <math.h>

#include "kernels/blinkShaper/VectorKernels.h"
#include "kernels/common/CompiledTarget.h"
#include "kernels/common/LaneMask.h"

namespace kernels::blinkShaper::GX_KERNEL_TARGET {
using namespace kernels::GX_KERNEL_TARGET;

namespace {

// Below this length product (the float 1e-5 widened) the vectors give no direction.
constexpr double kMinLengthProduct = 9.999999747378752e-6;
constexpr float kHalfPi = 1.5707964f;
// kHalfPi widened, for the lane form's last subtraction.
constexpr double kHalfPiWide = 1.5707963705062866;

// asin(x) = pi/2 - sqrt(1 - x) P(x) on 0 <= x <= 1, highest power first.
constexpr float kAsinPolynomial[] = {0.0023892683f, -0.012897425f, 0.03050233f,  -0.04250775f,
                                     0.04149298f,   -0.035882406f, 0.037269376f, -0.051460937f,
                                     0.089116774f,  -0.21460502f,  1.5707964f};

// The arc sine in float, NaN for a size above 1 (or NaN itself).
float singleAsin(float c) {
    const float x = fabsf(c);
    if (!(x <= 1.0f)) return NAN;
    float polynomial = 0.0f;
    for (const float coefficient : kAsinPolynomial) polynomial = polynomial * x + coefficient;
    float magnitude = kHalfPi - sqrtf(1.0f - x) * polynomial;
    if (magnitude < 0.0f) magnitude = 0.0f;
    return copysignf(magnitude, c);
}

double length(double x, double y, double z) { return sqrt(x * x + y * y + z * z); }

// The arc sine of the cosine of the angle between a and b, or false when |a| |b| is too
// small to give a direction.
bool asinOfCosine(const KernelPoint& a, const KernelPoint& b, float& asinCosine) {
    const double lengths = length(a.x, a.y, a.z) * length(b.x, b.y, b.z);
    if (!(lengths > kMinLengthProduct)) return false;
    const float cosine = float((a.x * b.x + a.y * b.y + a.z * b.z) / lengths);
    asinCosine = singleAsin(cosine);
    return true;
}

}  // namespace
}  // namespace kernels::blinkShaper::GX_KERNEL_TARGET

// Qualified definitions, so an entry that drifts from its declaration fails to compile.
namespace kernels::blinkShaper {

float GX_KERNEL_TARGET::angleBetween(const KernelPoint& a, const KernelPoint& b, const std::int32_t* /*laneMask*/) {
    float asinCosine = 0.0f;
    if (!asinOfCosine(a, b, asinCosine)) return 0.0f;
    return kHalfPi - asinCosine;
}

void GX_KERNEL_TARGET::angleBetweenLanes(const double* a, const double* b, float* angle, const std::int32_t* laneMask) {
    const std::uint64_t on = laneBits(laneMask);
    for (int lane = 0; lane < kLaneCount; ++lane) {
        if (!laneIsOn(on, lane)) continue;
        const KernelPoint laneA = {a[lane], a[kLaneCount + lane], a[2 * kLaneCount + lane]};
        const KernelPoint laneB = {b[lane], b[kLaneCount + lane], b[2 * kLaneCount + lane]};
        float asinCosine = 0.0f;
        angle[lane] = asinOfCosine(laneA, laneB, asinCosine) ? float(kHalfPiWide - double(asinCosine)) : 0.0f;
    }
}

}  // namespace kernels::blinkShaper
