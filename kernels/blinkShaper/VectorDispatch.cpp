/*
 * Calls the all-lanes curve point or greeting entry of the kVectorBuilds copy that
 * copyForThisProcessor picks for this processor.
 */
#include "kernels/blinkShaper/VectorDispatch.h"

#include "kernels/blinkShaper/VectorKernels.h"
#include "kernels/common/TargetDispatch.h"

namespace kernels::blinkShaper {

void curvePointDispatch(const KernelPoint* points, const float* knots, std::uint32_t degree, std::uint32_t knotCount,
                        float u, KernelPoint& out) {
    // curvePointEntry builds its own all-on lane mask, so no mask is passed.
    copyForThisProcessor(kVectorBuilds).curvePointEntry(points, knots, degree, knotCount, u, out);
}

void printGreetingDispatch() { copyForThisProcessor(kVectorBuilds).printGreeting(); }

}  // namespace kernels::blinkShaper
