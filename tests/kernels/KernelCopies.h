#pragma once
// The three copies of the print support and the curve-chain greeting, with whether this
// machine can run each one.
#include <array>
#include <cstdint>

#include "kernels/common/KernelPrint.h"
#include "kernels/splineChain/GreetKernel.h"

// A copy: the greeting kernel's table of entries, called by entry name (copy.greet()),
// the print support of the same instruction set, and what a test needs to know to run it.
struct KernelCopy : kernels::splineChain::GreetKernelEntries {
    const char* name;
    bool supported;
    int laneCount;
    std::uint64_t allLanesOn;
    decltype(&kernels::sse2::kernelPrint) print;
};

inline const std::array<KernelCopy, 3>& kernelCopies() {
    namespace k = kernels;
    namespace chain = kernels::splineChain;
    static const std::array<KernelCopy, 3> copies{{
        {chain::sse2::kEntries, "SSE2", true, k::sse2::kLaneCount, k::sse2::kAllLanesOn, k::sse2::kernelPrint},
        {chain::sse4::kEntries, "SSE4", __builtin_cpu_supports("sse4.1") != 0, k::sse4::kLaneCount,
         k::sse4::kAllLanesOn, k::sse4::kernelPrint},
        {chain::avx::kEntries, "AVX", __builtin_cpu_supports("avx") != 0, k::avx::kLaneCount, k::avx::kAllLanesOn,
         k::avx::kernelPrint},
    }};
    return copies;
}
