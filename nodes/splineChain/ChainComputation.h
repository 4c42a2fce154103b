#pragma once
// The full computation of the chain, from the fetched inputs to the outputs. Its stages,
// in the order computeChain calls them:
//
//   1. the dense auto-tangent and pin weights    runtime/SparseArray.h
//   2. computeControlFrames                      controls/ControlFrames.h
//   3. buildSplinePath                           path/ChainPathBuilder.h, path/SplinePath.h
//   4. the outputs sized, the path cached
//   5. evaluateTransformsInParallel              transforms/TransformEvaluation.h
//   6. extendTail                                transforms/TailExtension.h
#include "nodes/splineChain/path/SplinePath.h"
#include "nodes/splineChain/shell/SplineChainInputs.h"

namespace splineChain {

// Writes the outputs that `in` holds, and a copy of the path to `cachedPath` before the
// outputs are computed. Reports nothing; only the standard library throws (a negative
// numTransform gives its length error before anything changes).
void computeChain(const SplineChainInputs& in, SplinePath& cachedPath);

}  // namespace splineChain
