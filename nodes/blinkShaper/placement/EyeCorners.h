#pragma once
// Eye corners: each corner follows the two lid columns next to it (column 0 of both
// rows for the in corner, column N - 1 for the out corner), after every column of the
// eye has been placed:
//   1. drive c = the mean of the upper neighbour's path parameter and the lower
//      neighbour's negated one, each clamped to [0, 2];
//   2. the corner's own keys at c (closed to open below 1, open to over-open below 2,
//      the over-open keys from 2 on and for a c that is not a number);
//   3. targets: its outer and inner points on the eyeball, mixed 0.375 : 0.3125 :
//      0.3125 with the matching vertices of the two neighbours as placed in this call;
//   4. the two corner vertices blended onto their targets by their weights, in record
//      space and unclamped;
//   5. the between group through the frame carrying the rest inner -> outer segment
//      onto the two targets, the centre group through the frame carrying the rest
//      inner vertex -> eye centre onto inner target -> eye centre, each vertex blended
//      by its own weight.
#include "nodes/blinkShaper/mesh/DeformTarget.h"
#include "nodes/blinkShaper/placement/EyeballPoint.h"
#include "nodes/blinkShaper/records/EyeRig.h"

namespace blinkShaper {

// Sets the corner's `drive` and its four current values from the path parameters of
// its upper and lower neighbour columns.
void evaluateCorner(ContourPoint& corner, float upperPathParam, float lowerPathParam);

// Moves both corners of a laid-out rig (two corners, at least one column per row) in
// `target`.
void placeEyeCorners(EyeRig& rig, const EyePlacement& eye, DeformTarget& target);

}  // namespace blinkShaper
