#pragma once
// The three copies of the kernels, with whether this machine can run each one.
#include <array>
#include <cstdint>

#include "kernels/GreetKernel.h"
#include "kernels/KernelPrint.h"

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
    static const std::array<KernelCopy, 3> copies{{
        {"SSE2", true, k::sse2::kLaneCount, k::sse2::kAllLanesOn, k::sse2::greet, k::sse2::greetMasked,
         k::sse2::zeroEntry, k::sse2::kernelPrint},
        {"SSE4", __builtin_cpu_supports("sse4.1") != 0, k::sse4::kLaneCount, k::sse4::kAllLanesOn, k::sse4::greet,
         k::sse4::greetMasked, k::sse4::zeroEntry, k::sse4::kernelPrint},
        {"AVX", __builtin_cpu_supports("avx") != 0, k::avx::kLaneCount, k::avx::kAllLanesOn, k::avx::greet,
         k::avx::greetMasked, k::avx::zeroEntry, k::avx::kernelPrint},
    }};
    return copies;
}
