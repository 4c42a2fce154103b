// The node's computation: host flags, envelope, inputs, asserts, then either the
// control update or the chain.
#include "ChainComputation.h"
#include "ControlUpdate.h"
#include "MyNode.h"
#include "SplineChainInputs.h"
#include "SplineChainKeys.h"
#include "SplineChainMessages.h"

#include "runtime/HostFlags.h"
#include "runtime/ReportError.h"

#include <maya/MDagPath.h>

namespace {

// The three asserts on the control inputs, in order; false after the first failure.
bool controlInputsHold(const SplineChainInputs& in, const MObject& node) {
    using namespace splineChainText;
    if (in.controlMatrices->values.size() < 2) {
        reportAssert(node, kRunSource, kControlMatricesLine, kControlMatricesText);
        return false;
    }
    if (in.controls->value.isNull()) {
        reportAssert(node, kRunSource, kControlsLine, kControlsText);
        return false;
    }
    if (in.controlTemplate->value.isNull()) {
        reportAssert(node, kRunSource, kControlTemplateLine, kControlTemplateText);
        return false;
    }
    return true;
}

}  // namespace

GxStatus MyNode::run(AttributeMap& values, DeformAttributes&) {
    HostFlagValues flags;
    if (!fetchHostFlags(values, thisMObject, flags)) return kFailure;
    soaBuffers.emplace(hostFlag::kSoaPoints, 0);
    if (static_cast<double>(flags.envelope->value) < hostFlag::kEnvelopeThreshold) return kSuccess;

    SplineChainInputs in;
    if (!fetchSplineChainInputs(values, thisMObject, in)) return kFailure;
    if (!controlInputsHold(in, thisMObject)) return kFailure;

    MDagPath controlsGroup;
    MDagPath::getAPathTo(in.controls->value.node(), controlsGroup);
    if (static_cast<std::int32_t>(controlsGroup.childCount()) != in.numControls->value)
        return updateControls(thisMObject, *in.controls, *in.controlTemplate, *in.controlPattern,
                              in.numControls->value);

    computeChain(in, cachedPath);
    firstRun = false;
    return kSuccess;
}
