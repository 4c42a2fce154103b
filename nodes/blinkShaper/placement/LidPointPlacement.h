#pragma once
// Lid point placement: one column's vertices moved onto the eyeball for its evaluated
// lid point and outer-line point. All geometry is taken in world space and written
// outright into the record's points (the weights only scale the mount bulge):
//   1. the outer-line vertex and then the inner-line vertex, on the sphere at their
//      current (u, v), pushed out from the eye centre E to their current distance;
//   2. the centre frame: E fixed, the rest inner vertex carried onto the new one;
//   3. the centre group through the centre frame;
//   4. the first between vertex P0 through the centre frame;
//   5. the chain frame: the rest chord from the first between vertex to the outer
//      vertex carried onto P0 -> outer-line point;
//   6. the rest path lengths of the between chain;
//   7. the chain blend f: 0 while the lid and outer-line points stand as far apart in
//      uv as at the open key, 1 from as far apart as at the closed key on;
//   8. every later between vertex: (1 - f) x its point on the straight chord bulged out
//      by mountSize x 0.01 x weight + f x its chain-frame image at its rest radius.
// An empty between group skips steps 4 to 8.
#include <ImathVec.h>

#include "nodes/blinkShaper/mesh/DeformTarget.h"
#include "nodes/blinkShaper/placement/EyeballPoint.h"
#include "nodes/blinkShaper/records/EyelidColumn.h"

namespace blinkShaper {

// Writes into `target` the points of `column`'s outer-line vertex, inner-line vertex,
// centre group and between group, in this order.
void placeColumnPoints(const EyelidColumn& column, const EyePlacement& eye, DeformTarget& target);

}  // namespace blinkShaper
