#pragma once
// The control update of the curve-chain run: taken instead of a computation when the
// controls group does not hold numControls children.
#include <maya/MObject.h>

#include <cstdint>

#include "runtime/GxStatus.h"
#include "runtime/GxValues.h"

// Fills in the control script with the names of the controls group, the template
// control and `thisNode`, the pattern and the count, shows the "Update controls: "
// notice and queues the script for Maya's idle time. Both plugs must be non-null.
// Always kSuccess: the script reports its own faults when it runs.
GxStatus updateControls(const MObject& thisNode, const GxMessage& controls, const GxMessage& controlTemplate,
                        const GxString& controlPattern, std::int32_t numControls);
