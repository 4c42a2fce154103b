#include "kernels/common/CpuFeatures.h"

#include <cpuid.h>

#include <cstdlib>

namespace kernels {
namespace {

// Leaf 1 EDX.
constexpr std::uint32_t kSse2 = 1u << 26;
// Leaf 1 ECX.
constexpr std::uint32_t kSse41 = 1u << 19;
constexpr std::uint32_t kOsxsave = 1u << 27;
constexpr std::uint32_t kAvx = 1u << 28;
constexpr std::uint32_t kF16c = 1u << 29;
constexpr std::uint32_t kRdrand = 1u << 30;
// Leaf 7 EBX.
constexpr std::uint32_t kAvx2 = 1u << 5;
constexpr std::uint32_t kAvx512F = 1u << 16;
constexpr std::uint32_t kAvx512Dq = 1u << 17;
constexpr std::uint32_t kAvx512Pf = 1u << 26;
constexpr std::uint32_t kAvx512Er = 1u << 27;
constexpr std::uint32_t kAvx512Cd = 1u << 28;
constexpr std::uint32_t kAvx512Bw = 1u << 30;
constexpr std::uint32_t kAvx512Vl = 1u << 31;
// XCR0: SSE and AVX state; AVX-512 adds the opmask, upper-ZMM and high-ZMM state.
constexpr std::uint64_t kAvxState = 0x6;
constexpr std::uint64_t kAvx512State = 0xE6;

bool hasAll(std::uint64_t word, std::uint64_t bits) { return (word & bits) == bits; }

// Level 4 or 5, or kNoTargetLevel when neither AVX-512 family is usable.
int avx512Level(const CpuFeatureWords& words) {
    if (!hasAll(words.leaf7Ebx, kAvx2 | kAvx512F) || !hasAll(words.xcr0, kAvx512State)) return kNoTargetLevel;
    if (hasAll(words.leaf7Ebx, kAvx512Dq | kAvx512Cd | kAvx512Bw | kAvx512Vl)) return 5;
    if (hasAll(words.leaf7Ebx, kAvx512Pf | kAvx512Er | kAvx512Cd)) return 4;
    return kNoTargetLevel;
}

// Level 2 or 3, or kNoTargetLevel when AVX or its register state is missing.
int avxLevel(const CpuFeatureWords& words) {
    if (!hasAll(words.leaf1Ecx, kAvx) || !hasAll(words.xcr0, kAvxState)) return kNoTargetLevel;
    return hasAll(words.leaf1Ecx, kF16c | kRdrand) && hasAll(words.leaf7Ebx, kAvx2) ? 3 : 2;
}

std::uint64_t readXcr0() {
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    // The mnemonic rather than _xgetbv, which would need -mxsave on this baseline file.
    __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    return (std::uint64_t{high} << 32) | low;
}

}  // namespace

int classifyTargetLevel(const CpuFeatureWords& words) {
    if (hasAll(words.leaf1Ecx, kOsxsave)) {
        if (const int level = avx512Level(words); level != kNoTargetLevel) return level;
        if (const int level = avxLevel(words); level != kNoTargetLevel) return level;
    }
    if (hasAll(words.leaf1Ecx, kSse41)) return 1;
    if (hasAll(words.leaf1Edx, kSse2)) return 0;
    return kNoTargetLevel;
}

CpuFeatureWords readCpuFeatureWords() {
    CpuFeatureWords words;
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (__get_cpuid(1, &eax, &ebx, &ecx, &edx)) {
        words.leaf1Ecx = ecx;
        words.leaf1Edx = edx;
    }
    if (__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx)) words.leaf7Ebx = ebx;
    // Without OSXSAVE the instruction itself is undefined.
    if (hasAll(words.leaf1Ecx, kOsxsave)) words.xcr0 = readXcr0();
    return words;
}

int probeTargetLevel() {
    const int level = classifyTargetLevel(readCpuFeatureWords());
    if (level == kNoTargetLevel) std::abort();
    return level;
}

}  // namespace kernels
