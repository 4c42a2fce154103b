// The layout pass: each eye's settings and vertex layout into its rig.
#include "nodes/blinkShaper/layout/LayoutPass.h"

#include "nodes/blinkShaper/BlinkShaperMessages.h"
#include "nodes/blinkShaper/layout/EyeRigSetup.h"
#include "nodes/blinkShaper/layout/LayoutChecks.h"
#include "nodes/blinkShaper/layout/VertexLayoutStream.h"
#include "nodes/blinkShaper/shell/EyelidInputs.h"
#include "runtime/ReportError.h"

namespace blinkShaper {

namespace {

// Stage 3: the eye's settings (the doubles rounded to float, centerEye kept whole), and
// the lower block's isUpper made false.
void storeEyeSettings(EyeRig& rig, const EyeValues& values) {
    rig.overDirectionOffset = static_cast<float>(values.overDirectionOffset->value);
    rig.centerEye = values.centerEye->value;
    rig.upperLid.mountSize = static_cast<float>(values.upperMountSize->value);
    rig.lowerLid.mountSize = static_cast<float>(values.lowerMountSize->value);
    rig.lowerLid.isUpper = false;
}

bool layOutEye(const EyelidCall& call, const AttributeMap& element, EyeRig& rig, std::size_t basePointCount) {
    EyeValues values;
    if (!fetchEyeValues(element, call.node, {EyeEntry::kEyeEnvelope}, values)) return false;
    if (!values.eyeEnvelope->value) return true;
    // smoothOuter for its presence and class only: the deform pass fetches it again.
    if (!fetchEyeValues(element, call.node,
                        {EyeEntry::kCenterEye, EyeEntry::kSmoothOuter, EyeEntry::kUpperMountSize,
                         EyeEntry::kLowerMountSize, EyeEntry::kVertices, EyeEntry::kOverDirectionOffset},
                        values))
        return false;
    storeEyeSettings(rig, values);
    const VertexLayout layout = parseVertexLayout(values.vertices->values);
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
