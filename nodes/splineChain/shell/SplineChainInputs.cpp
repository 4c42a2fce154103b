// Taking run's values out of the attribute map, and run's asserts on them.
#include "nodes/splineChain/shell/SplineChainInputs.h"

#include "nodes/splineChain/SplineChainMessages.h"
#include "nodes/splineChain/shell/SplineChainAttributes.h"
#include "runtime/AttributeFetch.h"
#include "runtime/ReportError.h"

namespace splineChain {

bool fetchSplineChainInputs(const AttributeMap& values, const MObject& node, SplineChainInputs& inputs) {
    // One fetch per row, in order; none after the first fault.
    bool fetched = true;
#define SPLINE_CHAIN_ATTRIBUTE(member, Constant, ...) \
    fetched = fetched && fetchInto(values, key::k##Constant, node, inputs.member);
#include "nodes/splineChain/shell/SplineChainAttributes.def"
    return fetched;
}

bool controlInputsHold(const SplineChainInputs& inputs, const MObject& node) {
    using namespace text;
    if (inputs.controlMatrices->values.size() < 2) {
        reportAssert(node, kRunSource, kControlMatricesLine, kControlMatricesText);
        return false;
    }
    if (inputs.controls->value.isNull()) {
        reportAssert(node, kRunSource, kControlsLine, kControlsText);
        return false;
    }
    if (inputs.controlTemplate->value.isNull()) {
        reportAssert(node, kRunSource, kControlTemplateLine, kControlTemplateText);
        return false;
    }
    return true;
}

}  // namespace splineChain
