#pragma once
// The three builds of the eyelid vector kernel module as one table, so a test runs over
// every build this machine can run, and lane masks in the callers' form.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include "kernels/blinkShaper/VectorKernels.h"
#include "kernels/common/KernelTargets.h"

using kernels::blinkShaper::KernelPoint;

struct VectorKernelBuild {
    const char* name;
    const char* feature;  // the instruction set the build needs
    bool supported;       // whether this processor has it
    int laneCount;
    std::uint32_t (*findSpan)(const float*, std::uint32_t, std::uint32_t, float, const std::int32_t*);
    void (*findSpanLanes)(const float*, std::uint32_t, std::uint32_t, const float*, std::uint32_t*,
                          const std::int32_t*);
    void (*basisFuns)(const float*, std::uint32_t, std::uint32_t, float, float*, const std::int32_t*);
    void (*basisFunsLanes)(const float*, std::uint32_t, const std::uint32_t*, const float*, float*,
                           const std::int32_t*);
    KernelPoint (*curvePoint)(const KernelPoint*, const float*, std::uint32_t, std::uint32_t, float,
                              const std::int32_t*);
    void (*curvePointLanes)(const KernelPoint*, const float*, std::uint32_t, std::uint32_t, const float*, double*,
                            const std::int32_t*);
    void (*curvePointEntryMasked)(const KernelPoint*, const float*, std::uint32_t, std::uint32_t, float, KernelPoint&,
                                  const std::int32_t*);
    void (*curvePointEntry)(const KernelPoint*, const float*, std::uint32_t, std::uint32_t, float, KernelPoint&);
    float (*angleBetween)(const KernelPoint&, const KernelPoint&, const std::int32_t*);
    void (*angleBetweenLanes)(const double*, const double*, float*, const std::int32_t*);
    double (*sinc)(double, const std::int32_t*);
    void (*sincLanes)(const double*, double*, const std::int32_t*);
    void (*printGreetingMasked)(const std::int32_t*);
    void (*printGreeting)();
};

inline std::ostream& operator<<(std::ostream& out, const VectorKernelBuild& build) { return out << build.name; }

#define GX_VECTOR_KERNEL_BUILD(ns, label, feature)                                                      \
    VectorKernelBuild {                                                                                 \
        label, feature, __builtin_cpu_supports(feature) != 0, kernels::ns::kLaneCount,                  \
            kernels::blinkShaper::ns::findSpan, kernels::blinkShaper::ns::findSpanLanes,                \
            kernels::blinkShaper::ns::basisFuns, kernels::blinkShaper::ns::basisFunsLanes,              \
            kernels::blinkShaper::ns::curvePoint, kernels::blinkShaper::ns::curvePointLanes,            \
            kernels::blinkShaper::ns::curvePointEntryMasked, kernels::blinkShaper::ns::curvePointEntry, \
            kernels::blinkShaper::ns::angleBetween, kernels::blinkShaper::ns::angleBetweenLanes,        \
            kernels::blinkShaper::ns::sinc, kernels::blinkShaper::ns::sincLanes,                        \
            kernels::blinkShaper::ns::printGreetingMasked, kernels::blinkShaper::ns::printGreeting      \
    }

inline const std::array<VectorKernelBuild, 3> kVectorKernelBuilds = {
    GX_VECTOR_KERNEL_BUILD(sse2, "SSE2", "sse2"),
    GX_VECTOR_KERNEL_BUILD(sse4, "SSE4", "sse4.1"),
    GX_VECTOR_KERNEL_BUILD(avx, "AVX", "avx"),
};

#undef GX_VECTOR_KERNEL_BUILD

// A test over every build; a build this processor cannot run is skipped, saying why.
class VectorKernelTest : public ::testing::TestWithParam<VectorKernelBuild> {
protected:
    void SetUp() override {
        if (!GetParam().supported)
            GTEST_SKIP() << "this processor has no " << GetParam().feature << " for the " << GetParam().name
                         << " build";
    }

    const VectorKernelBuild& build() const { return GetParam(); }
    int lanes() const { return GetParam().laneCount; }
};

#define GX_INSTANTIATE_FOR_EVERY_BUILD(suite)                                         \
    INSTANTIATE_TEST_SUITE_P(Builds, suite, ::testing::ValuesIn(kVectorKernelBuilds), \
                             [](const auto& info) { return std::string(info.param.name); })

// The mask words of the lanes whose bits are set in `bits` (lane 0 in bit 0), as callers
// pass them: all bits set for a lane on, 0 for a lane off.
struct LaneMask {
    std::array<std::int32_t, 8> words{};
    std::uint32_t bits = 0;

    LaneMask(std::uint32_t laneBits, int laneCount) : bits(laneBits & ((1u << laneCount) - 1)) {
        for (int lane = 0; lane < laneCount; ++lane) words[lane] = on(lane) ? -1 : 0;
    }

    bool on(int lane) const { return ((bits >> lane) & 1u) != 0; }
    const std::int32_t* data() const { return words.data(); }
};

// Lane patterns a lane test runs under: all, alternating both ways, first, last, none.
inline const std::uint32_t kLanePatterns[] = {0xff, 0xa5, 0x5a, 0x01, 0x80, 0x08, 0x00};
