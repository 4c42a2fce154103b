#pragma once
// The execution mask as callers pass it, one 32-bit word per lane with the lane on when
// its sign bit is set, turned into one bit per lane (lane 0 in bit 0).
#include <immintrin.h>

#include "kernels/common/CompiledTarget.h"

namespace kernels::GX_KERNEL_TARGET {

#if defined(__AVX__)
static_assert(sizeof(__m256i) / sizeof(std::int32_t) == kLaneCount, "one mask word per lane");
#else
static_assert(sizeof(__m128i) / sizeof(std::int32_t) == kLaneCount, "one mask word per lane");
#endif

inline std::uint64_t laneBits(const std::int32_t* laneMask) {
#if defined(__AVX__)
    const __m256i words = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(laneMask));
    return static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(words)));
#else
    const __m128i words = _mm_loadu_si128(reinterpret_cast<const __m128i*>(laneMask));
    return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(words)));
#endif
}

inline bool laneIsOn(std::uint64_t bits, int lane) { return ((bits >> lane) & 1u) != 0; }

}  // namespace kernels::GX_KERNEL_TARGET
