#pragma once
// The control update of the curve-chain run: taken instead of a computation when the
// controls group does not hold numControls children.
#include <maya/MObject.h>

#include "nodes/splineChain/shell/SplineChainInputs.h"

namespace splineChain {

// Whether the controls group holds other than numControls children. The controls plug
// must be non-null.
bool controlCountDiffers(const SplineChainInputs& inputs);

// Fills in the control script with the names of the controls group, the template
// control and `thisNode`, the pattern and numControls, shows the "Update controls: "
// notice and queues the script for Maya's idle time. Both plugs must be non-null. The
// script reports its own faults when it runs.
void updateControls(const SplineChainInputs& inputs, const MObject& thisNode);

}  // namespace splineChain
