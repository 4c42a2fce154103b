#include "kernels/splineChain/GreetDispatch.h"

#include <cstdlib>

#include "kernels/common/TargetDispatch.h"
#include "kernels/splineChain/GreetKernel.h"

namespace kernels::splineChain {

void greetDispatch() {
    switch (targetForLevel(knownTargetLevel())) {
        case KernelTarget::avx:
            avx::greet();
            return;
        case KernelTarget::sse4:
            sse4::greet();
            return;
        case KernelTarget::sse2:
            sse2::greet();
            return;
        case KernelTarget::none:
            break;
    }
    std::abort();
}

}  // namespace kernels::splineChain
