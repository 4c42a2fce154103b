#pragma once
// Outer-line placement: where a column's outer-line point lies on the sphere for the
// column's evaluated path parameter q and its outer setting o (outerParam, 0 to 2).
//
//   q below 1, o above 1      on the open to over-open outer segment at o - 1
//   q below 1, o at most 1    from the closed-outer side R to the open-outer side S of
//                             Q, a point between the open outer key and the open lid key
//                             pushed out by the closed gap (the point jumps at q = 1
//                             for 0 < o < 1: the next row starts at Q)
//   q 1 to 2, o 1 or more     from the o point of the outer segment to the over-open key
//   q 1 to 2, o below 1       following the lid point pushed out by the closed gap
//   q above 2, o 1 or more    on along overDirection from the over-open outer key
//   q above 2, o below 1      from the pushed-out lid point onto that line
//
// An upper column takes q = pathParam with negative values as 0; a lower column
// q = -pathParam unchanged, also when negative (the second row then extrapolates).
#include "nodes/blinkShaper/records/EyelidColumn.h"

namespace blinkShaper {

// Writes `currentOuterUV` and `currentOuterDistance` of `column` from its outer keys,
// outerParam, pathParam, currentUV and its lid's overDirection.
void placeOuterLine(EyelidColumn& column);

}  // namespace blinkShaper
