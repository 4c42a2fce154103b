// The eyelid library's greeting, compiled once per instruction set.
#include "kernels/blinkShaper/VectorKernels.h"
#include "kernels/common/CompiledTarget.h"
#include "kernels/common/KernelPrint.h"
#include "kernels/common/LaneMask.h"

namespace kernels::blinkShaper::GX_KERNEL_TARGET {
using namespace kernels::GX_KERNEL_TARGET;
}

// Qualified definitions, so an entry that drifts from its declaration fails to compile.
namespace kernels::blinkShaper {

void GX_KERNEL_TARGET::printGreetingMasked(const std::int32_t* laneMask) {
    kernelPrint(kGreetingText, "", nullptr, laneBits(laneMask));
}

void GX_KERNEL_TARGET::printGreeting() { kernelPrint(kGreetingText, "", nullptr, kAllLanesOn); }

}  // namespace kernels::blinkShaper
