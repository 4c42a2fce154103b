#pragma once
// The processor's target level, from which dispatchers choose a kernel copy:
//   0 SSE2, 1 SSE4.1, 2 AVX with its register state enabled by the operating system,
//   3 AVX2 together with F16C and RDRAND, 4 AVX-512 with PF, ER and CD (Xeon Phi),
//   5 AVX-512 with DQ, CD, BW and VL.
// The decision is a pure function of four feature words, so every branch can be tested
// on any machine; only probeTargetLevel reads the processor.
#include <cstdint>

namespace kernels {

// Returned by classifyTargetLevel for a processor without SSE2; the probe aborts on it.
constexpr int kNoTargetLevel = -1;

struct CpuFeatureWords {
    std::uint32_t leaf1Ecx = 0;  // CPUID leaf 1
    std::uint32_t leaf1Edx = 0;  // CPUID leaf 1
    std::uint32_t leaf7Ebx = 0;  // CPUID leaf 7, sub-leaf 0
    std::uint64_t xcr0 = 0;      // XGETBV 0: register state enabled by the OS; read only when OSXSAVE is set
};

int classifyTargetLevel(const CpuFeatureWords& words);

// This processor's words; leaves a word 0 where its CPUID leaf is not available.
CpuFeatureWords readCpuFeatureWords();

// This processor's level, 0 to 5; ends the process through abort without SSE2.
int probeTargetLevel();

}  // namespace kernels
