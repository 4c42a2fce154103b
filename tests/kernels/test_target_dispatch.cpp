/*
 * Checks how a target level picks among the three copies, first for copyForThisProcessor and then
 * for the greeting dispatcher. Levels map to targets directly; the shared stored level is read by
 * copyForThisProcessor, probed and kept when it is -1, and any other negative value aborts. Every
 * test here shares the global targetLevel, so each test that depends on it first sets the value it
 * needs.
 */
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
    // Any negative level maps to none, and every level from 2 up to 5 maps to the AVX copy.
    for (const auto& c : cases) EXPECT_EQ(kernels::targetForLevel(c.level), c.expected) << "level " << c.level;
}

// Plain values stand in for the copies, so every level can be chosen on any processor.
const kernels::TargetCopies<char> kStandIns = {'2', '4', 'a'};

TEST(TargetDispatch, StoredLevelChoosesItsCopyWithoutProbing) {
    struct Case {
        int level;
        char expected;
    };
    const Case cases[] = {{0, '2'}, {1, '4'}, {2, 'a'}, {3, 'a'}, {4, 'a'}, {5, 'a'}};
    for (const auto& c : cases) {
        targetLevel = c.level;
        EXPECT_EQ(kernels::copyForThisProcessor(kStandIns), c.expected) << "level " << c.level;
        // A stored level is used as is; choosing must not probe and overwrite it.
        EXPECT_EQ(targetLevel, c.level);
    }
    // -1 marks the level as not yet probed for the tests that follow.
    targetLevel = -1;
}

TEST(TargetDispatch, FirstChoiceProbesAndKeepsTheLevel) {
    targetLevel = -1;
    const char chosen = kernels::copyForThisProcessor(kStandIns);
    const int probed = kernels::probeTargetLevel();
    EXPECT_EQ(targetLevel, probed);
    EXPECT_EQ(chosen, probed == 0 ? '2' : probed == 1 ? '4' : 'a') << "level " << probed;
    targetLevel = -1;
}

TEST(TargetDispatchDeathTest, NegativeLevelAbortsInsteadOfChoosing) {
    targetLevel = -2;
    // EXPECT_DEATH runs the call in a child process, so the parent still holds -2 and resets it
    // afterwards.
    EXPECT_DEATH(kernels::copyForThisProcessor(kStandIns), "");
    targetLevel = -1;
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
    // The second call reuses the stored level rather than change it.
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
