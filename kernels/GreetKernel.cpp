#include "kernels/GreetKernel.h"

#include "kernels/CompiledTarget.h"
#include "kernels/KernelPrint.h"
#include "kernels/LaneMask.h"

// Qualified definitions, so an entry that drifts from its declaration fails to compile.
namespace kernels {

void GX_KERNEL_TARGET::greetMasked(const std::int32_t* laneMask) {
    kernelPrint(kGreetingText, "", nullptr, laneBits(laneMask));
}

void GX_KERNEL_TARGET::greet() { kernelPrint(kGreetingText, "", nullptr, kAllLanesOn); }

int GX_KERNEL_TARGET::zeroEntry() { return 0; }

}  // namespace kernels
