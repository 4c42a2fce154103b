#pragma once
// Rescaling a matrix's rows: how the segment frames and the soft-region frames give their
// rotation its uniform scale. Matrices are IlmBase's row-vector matrices.
#include <ImathMatrix.h>
#include <ImathVec.h>

namespace blinkShaper {

// Rows 0 to 2 of `matrix`: the first three elements normalised and multiplied by the
// matching component of `scale`; a zero row stays zero, the fourth column and the
// fourth row do not change. Returns `matrix`.
Imath::M44d& setMatrixScale(Imath::M44d& matrix, const Imath::V3d& scale);

}  // namespace blinkShaper
