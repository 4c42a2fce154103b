// The layout pass: each eye's settings and vertex layout into its rig.
#include "nodes/blinkShaper/LayoutPass.h"

#include "nodes/blinkShaper/BlinkShaperKeys.h"
#include "nodes/blinkShaper/BlinkShaperMessages.h"
#include "nodes/blinkShaper/EyeRigSetup.h"
#include "nodes/blinkShaper/LayoutChecks.h"
#include "nodes/blinkShaper/VertexLayoutStream.h"
#include "runtime/AttributeFetch.h"
#include "runtime/ReportError.h"

namespace blinkShaper {

namespace {

// The eye's layout inputs, held for the eye's turn.
struct EyeLayoutInputs {
    std::shared_ptr<GxVector> centerEye;
    std::shared_ptr<GxInt> smoothOuter;  // presence and class only: the deform pass reads it
    std::shared_ptr<GxDouble> upperMountSize;
    std::shared_ptr<GxDouble> lowerMountSize;
    std::shared_ptr<GxInt> vertices;
    std::shared_ptr<GxDouble> overDirectionOffset;
};

bool fetchEyeLayoutInputs(const AttributeMap& values, const MObject& node, EyeLayoutInputs& in) {
    return fetchInto(values, key::kCenterEye, node, in.centerEye) &&
           fetchInto(values, key::kSmoothOuter, node, in.smoothOuter) &&
           fetchInto(values, key::kUpperMountSize, node, in.upperMountSize) &&
           fetchInto(values, key::kLowerMountSize, node, in.lowerMountSize) &&
           fetchInto(values, key::kVertices, node, in.vertices) &&
           fetchInto(values, key::kOverDirectionOffset, node, in.overDirectionOffset);
}

bool layOutEye(const EyelidCall& call, const AttributeMap& values, EyeRig& rig, std::size_t basePointCount) {
    const auto envelope = fetchAttribute<GxBoolean>(values, key::kEyeEnvelope, call.node);
    if (!envelope) return false;
    if (!envelope->value) return true;
    EyeLayoutInputs in;
    if (!fetchEyeLayoutInputs(values, call.node, in)) return false;
    storeEyeSettings(
        rig, {in.centerEye->value, in.upperMountSize->value, in.lowerMountSize->value, in.overDirectionOffset->value});
    const VertexLayout layout = parseVertexLayout(in.vertices->values);
    rig.columnCount = static_cast<int>(layout.upInnerLine.size());
    std::optional<RunFault> fault = checkLayoutSizes(layout);
    if (!fault) fault = checkLayoutVertices(layout, basePointCount);
    if (fault) {
        reportAssert(call.node, text::kRunSource, fault->line, fault->text);
        return false;
    }
    buildEyeRows(rig, layout);
    return true;
}

}  // namespace

bool rebuildEyeRigs(const EyelidCall& call, std::vector<EyeRig>& rigs, std::size_t basePointCount) {
    rigs.clear();  // no rig of an earlier run survives, and none is relocated
    if (call.eyeCount > 0) rigs.resize(static_cast<std::size_t>(call.eyeCount));
    for (int eye = 0; eye < call.eyeCount; ++eye)
        if (!layOutEye(call, call.eyes[static_cast<std::size_t>(eye)], rigs[static_cast<std::size_t>(eye)],
                       basePointCount))
            return false;
    return true;
}

}  // namespace blinkShaper
