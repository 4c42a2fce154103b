#pragma once
// The curve-chain library's greeting kernel: prints kGreetingText, without a line break,
// to standard output. Each instruction set has its own copy; greetDispatch
// (GreetDispatch.h) runs the copy that suits the processor.
//
//   greet        prints the greeting with every lane on
//   greetMasked  prints the same greeting under `laneMask`, kLaneCount 32-bit words, a
//                lane on when its word's sign bit is set; the greeting formats no
//                argument, so the mask changes nothing that is printed
//   zeroEntry    returns 0 and does nothing else
#include <cstdint>

#include "kernels/common/GreetingText.h"

namespace kernels::splineChain {

namespace sse2 {
void greet();
void greetMasked(const std::int32_t* laneMask);
int zeroEntry();
}  // namespace sse2

namespace sse4 {
void greet();
void greetMasked(const std::int32_t* laneMask);
int zeroEntry();
}  // namespace sse4

namespace avx {
void greet();
void greetMasked(const std::int32_t* laneMask);
int zeroEntry();
}  // namespace avx

}  // namespace kernels::splineChain
