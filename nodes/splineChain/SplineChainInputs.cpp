// Taking run's values out of the attribute map.
#include "SplineChainInputs.h"
#include "SplineChainKeys.h"

#include "runtime/AttributeFetch.h"

// Chaining with `&&` stops at the first failing fetch. For example, if kControls fails, `controls`
// and the 17 members after it are not fetched and keep whatever they held before the call. Callers
// must therefore use `in` only on true. `node` is passed to each fetch so that a fault can name
// it. The keys follow the struct's declaration order, so a new attribute needs a new member, a new
// key and a new line here, in the same position.
bool fetchSplineChainInputs(const AttributeMap& values, const MObject& node, SplineChainInputs& in) {
    using namespace splineChainKey;
    return fetchInto(values, kParentInverseMatrix, node, in.parentInverseMatrix) &&
           fetchInto(values, kNumControls, node, in.numControls) &&
           fetchInto(values, kControlPattern, node, in.controlPattern) &&
           fetchInto(values, kControlTemplate, node, in.controlTemplate) &&
           fetchInto(values, kControls, node, in.controls) &&
           fetchInto(values, kControlMatrices, node, in.controlMatrices) &&
           fetchInto(values, kBaseLength, node, in.baseLength) &&
           fetchInto(values, kAutoTangents, node, in.autoTangents) &&
           fetchInto(values, kPins, node, in.pins) &&
           fetchInto(values, kTangentScale, node, in.tangentScale) &&
           fetchInto(values, kTipRotation, node, in.tipRotation) &&
           fetchInto(values, kStretch, node, in.stretch) &&
           fetchInto(values, kMove, node, in.move) &&
           fetchInto(values, kReverse, node, in.reverse) &&
           fetchInto(values, kSquash, node, in.squash) &&
           fetchInto(values, kWaveAmplitude, node, in.waveAmplitude) &&
           fetchInto(values, kWaveFrequency, node, in.waveFrequency) &&
           fetchInto(values, kWaveOffset, node, in.waveOffset) &&
           fetchInto(values, kNumTransform, node, in.numTransform) &&
           fetchInto(values, kOutputTranslate, node, in.outputTranslate) &&
           fetchInto(values, kOutputRotate, node, in.outputRotate) &&
           fetchInto(values, kOutputScale, node, in.outputScale);
}
