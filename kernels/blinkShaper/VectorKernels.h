#pragma once
// The eyelid library's vector kernel module: knot-span search, basis functions and point
// of a non-rational B-spline curve, the angle between two vectors, sin(x)/x and the
// greeting, each in a scalar and a lane form. Each instruction set has its own build, with
// its lane count (common/KernelTargets.h); VectorDispatch.h picks one for the processor.
// Nothing in the library calls the module; it is carried, not used.
#include <cstdint>

#include "kernels/blinkShaper/BSplineLimits.h"
#include "kernels/blinkShaper/KernelPoint.h"
#include "kernels/common/GreetingText.h"

namespace kernels::blinkShaper {

namespace sse2 {
#include "kernels/blinkShaper/VectorKernelEntries.inc"
}  // namespace sse2

namespace sse4 {
#include "kernels/blinkShaper/VectorKernelEntries.inc"
}  // namespace sse4

namespace avx {
#include "kernels/blinkShaper/VectorKernelEntries.inc"
}  // namespace avx

}  // namespace kernels::blinkShaper
