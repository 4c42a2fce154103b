#pragma once
// What every kernel dispatcher shares: the processor's level, probed once per library,
// and the copy that a level runs.
#include <atomic>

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

}  // namespace kernels
