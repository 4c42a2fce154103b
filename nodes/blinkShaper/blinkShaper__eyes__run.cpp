// The eyelid node's computation: host flags, envelope, inputs, then the passes of
// EyelidRun.h in order. Only a run that reaches the end clears firstRun.
#include "nodes/blinkShaper/EyelidRun.h"
#include "nodes/blinkShaper/MyNode.h"
#include "nodes/blinkShaper/curves/CurvePass.h"
#include "nodes/blinkShaper/deform/EyelidDeform.h"
#include "nodes/blinkShaper/layout/LayoutPass.h"
#include "nodes/blinkShaper/mesh/BasePoints.h"
#include "nodes/blinkShaper/mesh/DeformTarget.h"
#include "nodes/blinkShaper/shell/EyelidInputs.h"
#include "nodes/blinkShaper/softRegions/SoftRegionDeform.h"
#include "nodes/blinkShaper/softRegions/SoftRegionPass.h"
#include "runtime/HostFlags.h"

GxStatus MyNode::run(AttributeMap& values, DeformAttributes& deform) {
    using namespace blinkShaper;
    HostFlagValues flags;
    if (!fetchHostFlags(values, thisMObject, flags)) return kFailure;
    soaBuffers.emplace(hostFlag::kSoaPoints, 0);
    const bool enabled = deform.enabled;
    // A NaN envelope is not below the threshold and goes on.
    if (static_cast<double>(flags.envelope->value) < hostFlag::kEnvelopeThreshold) return kSuccess;

    EyelidInputs inputs;
    if (!fetchEyelidInputs(values, thisMObject, inputs)) return kFailure;
    const EyelidCall call{thisMObject, firstRun || !flags.cacheAttributes->value, inputs.eyesData->values,
                          static_cast<int>(inputs.eyesData->values.size())};

    if (call.cacheGateOpen) {
        buildBasePoints(*inputs.meshBase, deform, basePoints);
        if (!rebuildEyeRigs(call, eyeRigs, basePoints.size())) return kFailure;
    }
    if (!runCurvePass(call, eyeRigs, basePoints)) return kFailure;
    if (call.cacheGateOpen && !rebuildSoftRegions(thisMObject, *inputs.softRegion, basePoints, softRegions))
        return kFailure;
    if (enabled) {
        if (!call.cacheGateOpen && !checkCachedSoftRegions(thisMObject, softRegions, basePoints)) return kFailure;
        DeformTarget target(deform, basePoints);
        if (!deformEyes(call, eyeRigs, softRegions, target)) return kFailure;
        deformSoftRegions(softRegions, target);
    }
    firstRun = false;
    return kSuccess;
}
