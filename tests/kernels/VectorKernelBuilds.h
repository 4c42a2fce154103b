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
#include "kernels/common/TargetDispatch.h"

using kernels::blinkShaper::KernelPoint;

// A build: its table of entries, called by entry name (build.findSpan(...)), and what a
// test needs to know to run it.
struct VectorKernelBuild : kernels::blinkShaper::VectorKernelEntries {
    const char* name;
    const char* feature;  // the instruction set the build needs
    bool supported;       // whether this processor has it
    int laneCount;
    kernels::KernelTarget target;  // the target whose level runs this build
};

inline std::ostream& operator<<(std::ostream& out, const VectorKernelBuild& build) { return out << build.name; }

// Each row names its build's namespace itself, so a dispatcher that picked another build
// than its level's would disagree with the row of that level.
#define GX_VECTOR_KERNEL_BUILD(ns, label, feature)                                                \
    VectorKernelBuild {                                                                           \
        kernels::blinkShaper::ns::kEntries, label, feature, __builtin_cpu_supports(feature) != 0, \
            kernels::ns::kLaneCount, kernels::KernelTarget::ns                                    \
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
