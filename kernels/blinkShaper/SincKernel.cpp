// sin(x)/x, compiled once per instruction set, with the C library's sin.
#include <math.h>

#include "kernels/blinkShaper/VectorKernels.h"
#include "kernels/common/CompiledTarget.h"
#include "kernels/common/LaneMask.h"

namespace kernels::blinkShaper::GX_KERNEL_TARGET {
using namespace kernels::GX_KERNEL_TARGET;
}

// Qualified definitions, so an entry that drifts from its declaration fails to compile.
namespace kernels::blinkShaper {

// No guard at 0: 0 / 0 gives NaN there.
double GX_KERNEL_TARGET::sinc(double x, const std::int32_t* /*laneMask*/) { return sin(x) / x; }

void GX_KERNEL_TARGET::sincLanes(const double* x, double* result, const std::int32_t* laneMask) {
    const std::uint64_t on = laneBits(laneMask);
    double sines[kLaneCount] = {};
    for (int lane = 0; lane < kLaneCount; ++lane) {
        if (laneIsOn(on, lane)) sines[lane] = sin(x[lane]);
    }
    for (int lane = 0; lane < kLaneCount; ++lane) result[lane] = sines[lane] / x[lane];
}

}  // namespace kernels::blinkShaper
