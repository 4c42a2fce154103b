#include "kernels/blinkShaper/VectorDispatch.h"

#include <cstdlib>

#include "kernels/blinkShaper/VectorKernels.h"
#include "kernels/common/TargetDispatch.h"

namespace kernels::blinkShaper {

void curvePointDispatch(const KernelPoint* points, const float* knots, std::uint32_t degree, std::uint32_t knotCount,
                        float u, KernelPoint& out) {
    switch (targetForLevel(knownTargetLevel())) {
        case KernelTarget::avx:
            avx::curvePointEntry(points, knots, degree, knotCount, u, out);
            return;
        case KernelTarget::sse4:
            sse4::curvePointEntry(points, knots, degree, knotCount, u, out);
            return;
        case KernelTarget::sse2:
            sse2::curvePointEntry(points, knots, degree, knotCount, u, out);
            return;
        case KernelTarget::none:
            break;
    }
    std::abort();
}

void printGreetingDispatch() {
    switch (targetForLevel(knownTargetLevel())) {
        case KernelTarget::avx:
            avx::printGreeting();
            return;
        case KernelTarget::sse4:
            sse4::printGreeting();
            return;
        case KernelTarget::sse2:
            sse2::printGreeting();
            return;
        case KernelTarget::none:
            break;
    }
    std::abort();
}

}  // namespace kernels::blinkShaper
