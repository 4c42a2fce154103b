// The eyelid module's greeting in every build, and its two dispatchers: one probe of the
// processor, shared with each other through the common target level.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "kernels/blinkShaper/VectorDispatch.h"
#include "kernels/common/CpuFeatures.h"
#include "kernels/common/TargetDispatch.h"
#include "tests/kernels/StdoutCapture.h"
#include "tests/kernels/VectorKernelBuilds.h"

using kernels::KernelTarget;
using kernels::targetLevel;
namespace blink = kernels::blinkShaper;

namespace {

// A clamped cubic with five control points.
const std::vector<float> kKnots = {0, 0, 0, 0, 1, 2, 2, 2, 2};
// Nine knots for five points of degree 3 (5 + 3 + 1); kU = 1.3 falls in the span between knot
// values 1 and 2.
const std::vector<KernelPoint> kPoints = {{0, 0, 0}, {1, 2, 0}, {2, -1, 1}, {3, 0, 2}, {4, 1, -1}};
constexpr float kU = 1.3f;

// Finds the build for one target. If there is none, it records a failure and falls back to the
// first build, so the caller still gets a reference.
const VectorKernelBuild& buildFor(KernelTarget target) {
    for (const VectorKernelBuild& build : kVectorKernelBuilds) {
        if (build.target == target) return build;
    }
    ADD_FAILURE() << "no build for the target";
    return kVectorKernelBuilds[0];
}

KernelPoint dispatchedPoint() {
    // Starts at 9 while the reference point starts at 0, so a component written by only one side
    // shows up as a difference.
    KernelPoint out = {9.0, 9.0, 9.0};
    blink::curvePointDispatch(kPoints.data(), kKnots.data(), 3, std::uint32_t(kKnots.size()), kU, out);
    return out;
}

// Exact comparison: the dispatcher must run the very build chosen, so results are expected to be
// bit-identical rather than merely close.
void expectSamePoint(const KernelPoint& actual, const KernelPoint& expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
}

}  // namespace

using VectorGreeting = VectorKernelTest;

TEST_P(VectorGreeting, PrintsTheGreetingWithoutLineBreakWhateverTheMask) {
    {
        StdoutCapture out;
        build().printGreeting();
        EXPECT_EQ(out.text(), kernels::kGreetingText);
    }
    // The greeting must not depend on which lanes the mask turns on, including none at all.
    const std::uint32_t patterns[] = {0xff, 0x00, 0xa5, 0x80};
    for (const std::uint32_t pattern : patterns) {
        StdoutCapture out;
        build().printGreetingMasked(LaneMask(pattern, lanes()).data());
        EXPECT_EQ(out.text(), kernels::kGreetingText) << "mask " << pattern;
    }
    // Eight words, enough for the widest build, each with only the sign bit set.
    const std::int32_t signBitsOnly[8] = {INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN};
    StdoutCapture out;
    build().printGreetingMasked(signBitsOnly);
    EXPECT_EQ(out.text(), kernels::kGreetingText);
}

GX_INSTANTIATE_FOR_EVERY_BUILD(VectorGreeting);

// Entry `name` of build `ns`, in the build's own table and in the dispatchers' table.
#define GX_EXPECT_BUILD_ENTRY(ns, name)                                      \
    EXPECT_EQ(blink::ns::kEntries.name, &blink::ns::name) << #ns "::" #name; \
    EXPECT_EQ(blink::kVectorBuilds.ns.name, &blink::ns::name) << #ns "::" #name;

// Expanded from the entry list, so a new entry is checked in every build as well.
TEST(VectorKernelTables, HoldEachBuildInItsPlace) {
// Besides sitting in both tables, each entry must have three distinct addresses, one per build.
#define GX_VECTOR_KERNEL_ENTRY(name, result, parameters)        \
    GX_EXPECT_BUILD_ENTRY(sse2, name)                           \
    GX_EXPECT_BUILD_ENTRY(sse4, name)                           \
    GX_EXPECT_BUILD_ENTRY(avx, name)                            \
    EXPECT_NE(&blink::sse2::name, &blink::sse4::name) << #name; \
    EXPECT_NE(&blink::sse4::name, &blink::avx::name) << #name;  \
    EXPECT_NE(&blink::sse2::name, &blink::avx::name) << #name;
#include "kernels/blinkShaper/VectorKernelEntries.def"
}

#undef GX_EXPECT_BUILD_ENTRY

TEST(VectorDispatch, FirstCallProbesOnceAndRunsTheBuildOfThatLevel) {
    // -1 forces the first dispatch to probe.
    targetLevel = -1;
    const KernelPoint first = dispatchedPoint();
    const int probed = kernels::probeTargetLevel();
    EXPECT_EQ(targetLevel, probed);

    // The reference runs the chosen build's entry directly on the same inputs.
    const VectorKernelBuild& chosen = buildFor(kernels::targetForLevel(probed));
    KernelPoint expected = {0.0, 0.0, 0.0};
    chosen.curvePointEntry(kPoints.data(), kKnots.data(), 3, std::uint32_t(kKnots.size()), kU, expected);
    expectSamePoint(first, expected);

    // The greeting dispatcher finds the level already known.
    StdoutCapture out;
    blink::printGreetingDispatch();
    EXPECT_EQ(out.text(), kernels::kGreetingText);
    EXPECT_EQ(targetLevel, probed);
}

TEST(VectorDispatch, BothDispatchersUseAStoredLevelWithoutProbing) {
    struct Case {
        int level;
        KernelTarget target;
    };
    // Level 5 shows that levels above 2 still pick the AVX build.
    const Case cases[] = {
        {0, KernelTarget::sse2}, {1, KernelTarget::sse4}, {2, KernelTarget::avx}, {5, KernelTarget::avx}};
    // Probed once to bound which levels the loop may store.
    const int probed = kernels::probeTargetLevel();
    for (const auto& c : cases) {
        // A stored level above the processor's would run code it cannot execute.
        if (c.level > probed) continue;
        targetLevel = c.level;
        KernelPoint expected = {0.0, 0.0, 0.0};
        buildFor(c.target).curvePointEntry(kPoints.data(), kKnots.data(), 3, std::uint32_t(kKnots.size()), kU,
                                           expected);
        expectSamePoint(dispatchedPoint(), expected);
        StdoutCapture out;
        blink::printGreetingDispatch();
        EXPECT_EQ(out.text(), kernels::kGreetingText) << "level " << c.level;
        // Neither dispatcher rewrites a stored level.
        EXPECT_EQ(targetLevel, c.level);
    }
    // -1 so later tests probe again.
    targetLevel = -1;
}

TEST(VectorDispatchDeathTest, NegativeLevelAborts) {
    targetLevel = -2;
    // Each EXPECT_DEATH runs in its own child process, so the second one still sees -2.
    EXPECT_DEATH(dispatchedPoint(), "");
    EXPECT_DEATH(blink::printGreetingDispatch(), "");
    targetLevel = -1;
}
