/*
 * Checks how raw CPUID and XCR0 words map to a target level. The first test uses hand-built words
 * that cover every level and each way a level is refused. The second compares the probe on the
 * running processor with the compiler's own feature test. Levels rise from 0 (SSE2) and 1 (SSE4.1)
 * through 2 (AVX) and 3 (AVX2 with F16C and RDRAND) to 4 and 5, the two AVX-512 families. A
 * missing bit drops the result to the highest level still met.
 */
#include <gtest/gtest.h>

#include "kernels/common/CpuFeatures.h"

using kernels::classifyTargetLevel;
using kernels::CpuFeatureWords;

namespace {

// Leaf 1 EDX.
constexpr std::uint32_t kSse2 = 1u << 26;
// Leaf 1 ECX.
constexpr std::uint32_t kSse41 = 1u << 19, kOsxsave = 1u << 27, kAvx = 1u << 28, kF16c = 1u << 29, kRdrand = 1u << 30;
// All the leaf-1 ECX bits that levels 2 and 3 look at; cases clear one bit from this set to show
// that this bit alone refuses the level.
constexpr std::uint32_t kAvxEcx = kSse41 | kOsxsave | kAvx | kF16c | kRdrand;
// Leaf 7 EBX.
constexpr std::uint32_t kAvx2 = 1u << 5, kF = 1u << 16, kDq = 1u << 17, kPf = 1u << 26, kEr = 1u << 27, kCd = 1u << 28,
                        kBw = 1u << 30, kVl = 1u << 31;
// The two AVX-512 feature sets, each with AVX2 and AVX-512F, that level 5 and level 4 test for.
constexpr std::uint32_t kSkylake512 = kAvx2 | kF | kDq | kCd | kBw | kVl;
constexpr std::uint32_t kPhi512 = kAvx2 | kF | kPf | kEr | kCd;

}  // namespace

TEST(CpuFeatures, ClassifiesEveryLevelAndFallback) {
    struct Case {
        const char* name;
        CpuFeatureWords words;
        int expected;
    };
    // Words are given as leaf-1 ECX, leaf-1 EDX, leaf-7 EBX, XCR0. In XCR0, 0x6 is SSE and AVX
    // state, 0x7 adds x87, and 0xE0 adds the opmask and ZMM state. For example, 0xC6 lacks bit 5,
    // the opmask, so AVX-512 bits fall back to level 3.
    const Case cases[] = {
        {"SSE2 only", {0, kSse2, 0, 0}, 0},
        {"SSE4.1", {kSse41, kSse2, 0, 0}, 1},
        {"AVX", {kSse41 | kOsxsave | kAvx, kSse2, 0, 0x6}, 2},
        {"AVX2 without F16C", {kAvxEcx & ~kF16c, kSse2, kAvx2, 0x7}, 2},
        {"AVX2 without RDRAND", {kAvxEcx & ~kRdrand, kSse2, kAvx2, 0x7}, 2},
        {"F16C and RDRAND without AVX2", {kAvxEcx, kSse2, 0, 0x7}, 2},
        {"AVX2 with F16C and RDRAND", {kAvxEcx, kSse2, kAvx2, 0x7}, 3},
        {"AVX-512 PF ER CD", {kAvxEcx, kSse2, kPhi512, 0xE7}, 4},
        {"AVX-512 DQ CD BW VL", {kAvxEcx, kSse2, kSkylake512, 0xE7}, 5},
        {"both AVX-512 families: 5 first", {kAvxEcx, kSse2, kSkylake512 | kPhi512, 0xE7}, 5},
        {"AVX-512 needs no leaf-1 AVX bit", {kSse41 | kOsxsave, kSse2, kSkylake512, 0xE6}, 5},
        {"AVX-512F without either family", {kAvxEcx, kSse2, kAvx2 | kF | kDq | kCd | kBw, 0xE7}, 3},
        {"AVX-512 PF CD without ER", {kAvxEcx, kSse2, kPhi512 & ~kEr, 0xE7}, 3},
        {"AVX-512 without AVX2", {kAvxEcx, kSse2, kSkylake512 & ~kAvx2, 0xE7}, 2},
        {"AVX-512 bits, XCR0 without ZMM state", {kAvxEcx, kSse2, kSkylake512, 0x7}, 3},
        {"AVX-512 bits, XCR0 without opmask", {kAvxEcx, kSse2, kSkylake512, 0xC6}, 3},
        {"AVX-512 bits, XCR0 without SSE state", {kAvxEcx, kSse2, kSkylake512, 0xE4}, 1},
        {"AVX, XCR0 bit 1 clear", {kAvxEcx, kSse2, kAvx2, 0x5}, 1},
        {"AVX, XCR0 bit 2 clear", {kAvxEcx, kSse2, kAvx2, 0x3}, 1},
        {"AVX, XCR0 clear, no SSE4.1", {kAvxEcx & ~kSse41, kSse2, kAvx2, 0}, 0},
        {"AVX without OSXSAVE", {kAvxEcx & ~kOsxsave, kSse2, kSkylake512, 0xE7}, 1},
        {"SSE4.1 decides before SSE2", {kSse41, 0, 0, 0}, 1},
        {"no SSE2", {0, 0, 0, 0}, kernels::kNoTargetLevel},
        {"no SSE2, every other bit", {~(kSse41 | kOsxsave), ~kSse2, ~0u, ~0ull}, kernels::kNoTargetLevel},
    };
    for (const auto& c : cases) EXPECT_EQ(classifyTargetLevel(c.words), c.expected) << c.name;
}

TEST(CpuFeatures, ProbeAgreesWithTheCompilerRuntime) {
    const CpuFeatureWords words = kernels::readCpuFeatureWords();
    EXPECT_NE(words.leaf1Edx & kSse2, 0u);
    // Without OSXSAVE, XGETBV may not be executed, so the test expects the probe to report XCR0 as
    // zero.
    if ((words.leaf1Ecx & kOsxsave) == 0) {
        EXPECT_EQ(words.xcr0, 0u);
    }

    const int level = kernels::probeTargetLevel();
    EXPECT_EQ(level, classifyTargetLevel(words));
    // Only the thresholds of levels 1 and 2 are cross-checked against the compiler runtime's own
    // detection.
    EXPECT_EQ(level >= 1, __builtin_cpu_supports("sse4.1") != 0);
    EXPECT_EQ(level >= 2, __builtin_cpu_supports("avx") != 0);
}
