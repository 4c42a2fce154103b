#include <gtest/gtest.h>

#include "kernels/common/CpuFeatures.h"
#include "kernels/common/TargetDispatch.h"
#include "kernels/splineChain/GreetDispatch.h"
#include "kernels/splineChain/GreetKernel.h"
#include "tests/kernels/StdoutCapture.h"

using kernels::KernelTarget;
using kernels::targetLevel;

TEST(TargetDispatch, LevelChoosesTheCopy) {
    struct Case {
        int level;
        KernelTarget expected;
    };
    const Case cases[] = {
        {-7, KernelTarget::none}, {-1, KernelTarget::none}, {0, KernelTarget::sse2}, {1, KernelTarget::sse4},
        {2, KernelTarget::avx},   {3, KernelTarget::avx},   {4, KernelTarget::avx},  {5, KernelTarget::avx},
    };
    for (const auto& c : cases) EXPECT_EQ(kernels::targetForLevel(c.level), c.expected) << "level " << c.level;
}

TEST(GreetDispatch, ProbesOnFirstCallAndKeepsTheLevel) {
    targetLevel = -1;
    {
        StdoutCapture out;
        kernels::splineChain::greetDispatch();
        EXPECT_EQ(out.text(), kernels::kGreetingText);
    }
    const int probed = kernels::probeTargetLevel();
    EXPECT_EQ(targetLevel, probed);

    StdoutCapture again;
    kernels::splineChain::greetDispatch();
    EXPECT_EQ(again.text(), kernels::kGreetingText);
    EXPECT_EQ(targetLevel, probed);
}

TEST(GreetDispatch, UsesAStoredLevelWithoutProbing) {
    // Level 0 runs the SSE2 copy, which every x86-64 processor can run.
    targetLevel = 0;
    StdoutCapture out;
    kernels::splineChain::greetDispatch();
    EXPECT_EQ(out.text(), kernels::kGreetingText);
    EXPECT_EQ(targetLevel, 0);
}

TEST(GreetDispatchDeathTest, NegativeLevelAborts) {
    targetLevel = -2;
    EXPECT_DEATH(kernels::splineChain::greetDispatch(), "");
    targetLevel = -1;
}
