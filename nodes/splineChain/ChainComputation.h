#pragma once
// The full computation of the chain: from the fetched inputs to the outputs.
#include "SplineChainInputs.h"
#include "SplinePath.h"

// Densifies the per-control weights, blends the control frames, builds the path (a copy
// of which goes to `cachedPath` before the outputs are computed), sizes and computes the
// three outputs in parallel and extends the tail. Reports nothing; only the standard
// library throws (a negative numTransform gives its length error before anything changes).
void computeChain(const SplineChainInputs& inputs, SplinePath& cachedPath);
