#pragma once
// The limits within which the B-spline kernels follow their algorithm. Outside them the
// knot search and the basis would read past their arrays, so the kernels answer with a
// fixed result instead (VectorKernelEntries.def says which).
#include <cstdint>

namespace kernels::blinkShaper {

// The basis functions are evaluated in scratch arrays of this many entries.
constexpr std::uint32_t kBasisScratchSize = 8;
constexpr std::uint32_t kMaxDegree = kBasisScratchSize - 1;

}  // namespace kernels::blinkShaper
