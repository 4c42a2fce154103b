#pragma once
// The three copies of the print support and the curve-chain greeting, with whether this
// machine can run each one.
#include <array>
#include <cstdint>

#include "kernels/common/KernelPrint.h"
#include "kernels/splineChain/GreetKernel.h"

struct KernelCopy {
    const char* name;
    bool supported;
    int laneCount;
    std::uint64_t allLanesOn;
    void (*greet)();
    void (*greetMasked)(const std::int32_t*);
    int (*zeroEntry)();
    void (*print)(const char*, const char*, const void* const*, std::uint64_t);
};

inline const std::array<KernelCopy, 3>& kernelCopies() {
    namespace k = kernels;
    namespace chain = kernels::splineChain;
    static const std::array<KernelCopy, 3> copies{{
        {"SSE2", true, k::sse2::kLaneCount, k::sse2::kAllLanesOn, chain::sse2::greet, chain::sse2::greetMasked,
         chain::sse2::zeroEntry, k::sse2::kernelPrint},
        {"SSE4", __builtin_cpu_supports("sse4.1") != 0, k::sse4::kLaneCount, k::sse4::kAllLanesOn, chain::sse4::greet,
         chain::sse4::greetMasked, chain::sse4::zeroEntry, k::sse4::kernelPrint},
        {"AVX", __builtin_cpu_supports("avx") != 0, k::avx::kLaneCount, k::avx::kAllLanesOn, chain::avx::greet,
         chain::avx::greetMasked, chain::avx::zeroEntry, k::avx::kernelPrint},
    }};
    return copies;
}
