#pragma once
// The instruction sets that every kernel module is compiled for. Each copy lives in its
// own namespace: copies sharing a symbol would leave the linker free to keep any one of
// them, AVX code included, for every processor.
#include <cstdint>

namespace kernels {

namespace sse2 {
constexpr int kLaneCount = 4;
constexpr std::uint64_t kAllLanesOn = 0xf;
}  // namespace sse2

namespace sse4 {
constexpr int kLaneCount = 4;
constexpr std::uint64_t kAllLanesOn = 0xf;
}  // namespace sse4

namespace avx {
constexpr int kLaneCount = 8;
constexpr std::uint64_t kAllLanesOn = 0xff;
}  // namespace avx

// One value per instruction set, of the same kind for each: a kernel module's three tables
// of entries, say. Plain data without code of its own, so a copy may include it.
template <class Copy>
struct TargetCopies {
    Copy sse2;
    Copy sse4;
    Copy avx;
};

}  // namespace kernels
