// The curve-chain node's computation: host flags, envelope, inputs and their asserts,
// then either the control update or the full computation (ChainComputation.h lists its
// stages). Only a full computation clears firstRun.
#include "nodes/splineChain/ChainComputation.h"
#include "nodes/splineChain/MyNode.h"
#include "nodes/splineChain/shell/SplineChainInputs.h"
#include "nodes/splineChain/update/ControlUpdate.h"
#include "runtime/HostFlags.h"

GxStatus MyNode::run(AttributeMap& values, DeformAttributes&) {
    using namespace splineChain;
    HostFlagValues flags;
    if (!fetchHostFlags(values, thisMObject, flags)) return kFailure;
    soaBuffers.emplace(hostFlag::kSoaPoints, 0);
    // A NaN envelope is not below the threshold and goes on.
    if (static_cast<double>(flags.envelope->value) < hostFlag::kEnvelopeThreshold) return kSuccess;

    SplineChainInputs inputs;
    if (!fetchSplineChainInputs(values, thisMObject, inputs)) return kFailure;
    if (!controlInputsHold(inputs, thisMObject)) return kFailure;

    if (controlCountDiffers(inputs)) {
        updateControls(inputs, thisMObject);
        return kSuccess;
    }
    computeChain(inputs, cachedPath);
    firstRun = false;
    return kSuccess;
}
