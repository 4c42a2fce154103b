#pragma once
// What every kernel dispatcher shares: the processor's level, probed once per library,
// the copy that a level runs, and the one switch that picks it. Kept out of the copies:
// copyForThisProcessor is a template, which a copy compiled for a later instruction set
// would emit with its own instructions for every caller.
#include <atomic>
#include <cstdlib>

#include "kernels/common/KernelTargets.h"

namespace kernels {

enum class KernelTarget { sse2, sse4, avx, none };

// -1 until the first dispatch probes the processor, then its level for good. Relaxed
// access without a lock: threads racing on the first dispatch each probe and store the
// same level.
extern std::atomic<int> targetLevel;

// targetLevel, probing the processor first while it is still -1.
int knownTargetLevel();

// The copy run at `level`: AVX from level 2 up (there is no AVX2 or AVX-512 copy), SSE4
// at 1, SSE2 at 0, none for a negative level.
KernelTarget targetForLevel(int level);

// The member of `copies` for this processor's level (knownTargetLevel, so the first call
// probes the processor); aborts for a negative level, before any copy runs.
template <class Copy>
const Copy& copyForThisProcessor(const TargetCopies<Copy>& copies) {
    switch (targetForLevel(knownTargetLevel())) {
        case KernelTarget::avx:
            return copies.avx;
        case KernelTarget::sse4:
            return copies.sse4;
        case KernelTarget::sse2:
            return copies.sse2;
        case KernelTarget::none:
            break;
    }
    std::abort();
}

}  // namespace kernels
