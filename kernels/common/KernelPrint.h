#pragma once
// The kernels' print support, one copy per instruction set with that copy's lane count.
//
// `kernelPrint` copies `text` into a buffer of kPrintBufferSize characters, each "%"
// standing for the next argument, formats it by its letter in `types`, then writes the
// buffer to standard output and flushes it. No line break is added. Whatever the text
// and arguments, nothing is written past the buffer: the output is cut at its end.
//
// `args[k]` points to the k-th argument. Type letters:
//   b  bool            "true" / "false"
//   i  std::int32_t    decimal
//   u  std::uint32_t   decimal
//   f  float           as %g
//   d  double          as %g
//   p  const void*     as %p
// A capital letter (B, I, U, F, D, P) takes one value per lane, laneCount values at
// `args[k]`, printed as "[v0,v1,...]" with "_" for a lane whose bit in `laneMask` is
// clear; `laneMask` has one bit per lane, lane 0 in bit 0, and affects nothing else.
// An unknown letter prints "?". A "%" left without an argument is copied as it is;
// arguments left without a "%" are not read. `types` may be null when there are none.
#include "kernels/common/KernelTargets.h"

namespace kernels {

constexpr int kPrintBufferSize = 4096;

namespace sse2 {
void kernelPrint(const char* text, const char* types, const void* const* args, std::uint64_t laneMask);
}
namespace sse4 {
void kernelPrint(const char* text, const char* types, const void* const* args, std::uint64_t laneMask);
}
namespace avx {
void kernelPrint(const char* text, const char* types, const void* const* args, std::uint64_t laneMask);
}

}  // namespace kernels
