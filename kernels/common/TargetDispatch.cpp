/*
 * Keeps the level every dispatcher shares, probed on first use, and maps a level to the copy that
 * runs it.
 */
#include "kernels/common/TargetDispatch.h"

#include "kernels/common/CpuFeatures.h"

namespace kernels {

std::atomic<int> targetLevel{-1};

int knownTargetLevel() {
    int level = targetLevel.load(std::memory_order_relaxed);
    // A probe returning -1 leaves the level unset, so the next call probes again.
    if (level == -1) {
        level = probeTargetLevel();
        targetLevel.store(level, std::memory_order_relaxed);
    }
    return level;
}

KernelTarget targetForLevel(int level) {
    if (level >= 2) return KernelTarget::avx;
    if (level == 1) return KernelTarget::sse4;
    if (level == 0) return KernelTarget::sse2;
    return KernelTarget::none;
}

}  // namespace kernels
