#pragma once
// The surface evaluation behind the public queries, without their checks: the record
// must be valid (surfaceProblem empty) and the parameter finite. Private to the stand-in.
#include <gxplatform/NurbsSurface.h>

namespace gxplatform::detail {

// d[k][l] is the k-th u and l-th v derivative (k + l <= order, order 0 to 2) at (u, v)
// after normalisation; the other entries are zero.
void evaluateDerivatives(const NurbsSurface& surface, double u, double v, int order, Imath::V3d d[3][3]);

}  // namespace gxplatform::detail
