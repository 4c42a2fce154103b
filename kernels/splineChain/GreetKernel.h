#pragma once
// The curve-chain library's greeting kernel: prints kGreetingText, without a line break,
// to standard output (GreetKernelEntries.def lists its entries). Each instruction set has
// its own copy and its table of entries, `kEntries`; greetDispatch (GreetDispatch.h) runs
// the one of `kGreetCopies` that suits the processor.
#include <cstdint>

#include "kernels/common/GreetingText.h"
#include "kernels/common/KernelTargets.h"

namespace kernels::splineChain {

// One copy's entries, a member named as each entry, so a dispatcher or a test holds a
// whole copy as one value. No member initialisers: a constructor would be inline code
// that every copy emits.
struct GreetKernelEntries {
#define GX_GREET_KERNEL_ENTRY(name, result, parameters) result(*name) parameters;
#include "kernels/splineChain/GreetKernelEntries.def"
};

namespace sse2 {
#include "kernels/splineChain/GreetKernelCopy.inc"
}  // namespace sse2

namespace sse4 {
#include "kernels/splineChain/GreetKernelCopy.inc"
}  // namespace sse4

namespace avx {
#include "kernels/splineChain/GreetKernelCopy.inc"
}  // namespace avx

// The three copies, the table the dispatcher chooses from.
inline constexpr TargetCopies<GreetKernelEntries> kGreetCopies = {sse2::kEntries, sse4::kEntries, avx::kEntries};

}  // namespace kernels::splineChain
