#pragma once
// The chain's tail: transforms whose arc position runs past the end of the path (or,
// reversed, before its start) are re-placed at the plain spacing from their neighbour.
#include <ImathVec.h>

#include <vector>

#include "nodes/splineChain/path/SplinePath.h"
#include "nodes/splineChain/transforms/ChainPlacement.h"

namespace splineChain {

// Only while stretch is below 0.99999. With reverse below 0.00001 the transforms from
// index 1 upwards whose arc position u * baseLength + move lies beyond curveLength are
// put baseLength / (numTransform - 1) from their predecessor, heading for the path's end
// point while the predecessor is short of it and along the end tangent once it is past,
// and mixed with their own translation by stretch. With reverse above 0.99999 the same
// happens downwards from the second-to-last transform at the path's start. In between,
// or with fewer than two transforms, nothing changes. Each re-placed transform builds on
// its neighbour's new place. outputTranslate must hold numTransform elements.
void extendTail(const SplinePath& path, const ChainPlacement& placement, std::vector<Imath::V3d>& outputTranslate);

}  // namespace splineChain
