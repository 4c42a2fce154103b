#pragma once
// The vector kernel module's two dispatchers. Each runs the all-lanes entry of the build
// for this processor's level (common/TargetDispatch.h), probing the processor on the
// first call of either only; each aborts for a negative level. Nothing in the library
// calls them; they are carried, not used.
#include <cstdint>

#include "kernels/blinkShaper/KernelPoint.h"

namespace kernels::blinkShaper {

// curvePointEntry of the chosen build: writes the curve point at u into `out`.
void curvePointDispatch(const KernelPoint* points, const float* knots, std::uint32_t degree, std::uint32_t knotCount,
                        float u, KernelPoint& out);

// printGreeting of the chosen build.
void printGreetingDispatch();

}  // namespace kernels::blinkShaper
