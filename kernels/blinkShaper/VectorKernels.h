#pragma once
// The eyelid library's vector kernel module: knot-span search, basis functions and point
// of a non-rational B-spline curve, the angle between two vectors, sin(x)/x and the
// greeting, each in a scalar and a lane form (VectorKernelEntries.def lists them). Each
// instruction set has its own build, with its lane count (common/KernelTargets.h), and
// its table of entries, `kEntries`; VectorDispatch.h picks one of `kVectorBuilds` for the
// processor. Nothing in the library calls the module; it is carried, not used.
#include <cstdint>

#include "kernels/blinkShaper/BSplineLimits.h"
#include "kernels/blinkShaper/KernelPoint.h"
#include "kernels/common/GreetingText.h"
#include "kernels/common/KernelTargets.h"

namespace kernels::blinkShaper {

// One build's entries, a member named as each entry, so a dispatcher or a test holds a
// whole build as one value. No member initialisers: a constructor would be inline code
// that every copy emits.
struct VectorKernelEntries {
#define GX_VECTOR_KERNEL_ENTRY(name, result, parameters) result(*name) parameters;
#include "kernels/blinkShaper/VectorKernelEntries.def"
};

namespace sse2 {
#include "kernels/blinkShaper/VectorKernelBuild.inc"
}  // namespace sse2

namespace sse4 {
#include "kernels/blinkShaper/VectorKernelBuild.inc"
}  // namespace sse4

namespace avx {
#include "kernels/blinkShaper/VectorKernelBuild.inc"
}  // namespace avx

// The three builds, the table the dispatchers choose from.
inline constexpr TargetCopies<VectorKernelEntries> kVectorBuilds = {sse2::kEntries, sse4::kEntries, avx::kEntries};

}  // namespace kernels::blinkShaper
