#include "kernels/splineChain/GreetKernel.h"

#include "kernels/common/CompiledTarget.h"
#include "kernels/common/KernelPrint.h"
#include "kernels/common/LaneMask.h"

namespace kernels::splineChain::GX_KERNEL_TARGET {
using namespace kernels::GX_KERNEL_TARGET;
}

// Qualified definitions, so an entry that drifts from its declaration fails to compile.
namespace kernels::splineChain {

void GX_KERNEL_TARGET::greetMasked(const std::int32_t* laneMask) {
    kernelPrint(kGreetingText, "", nullptr, laneBits(laneMask));
}

void GX_KERNEL_TARGET::greet() { kernelPrint(kGreetingText, "", nullptr, kAllLanesOn); }

int GX_KERNEL_TARGET::zeroEntry() { return 0; }

}  // namespace kernels::splineChain
