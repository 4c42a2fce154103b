#include "nodes/splineChain/ChainComputation.h"

#include <cstddef>
#include <vector>

#include "nodes/splineChain/controls/ControlFrames.h"
#include "nodes/splineChain/path/ChainPathBuilder.h"
#include "nodes/splineChain/transforms/TailExtension.h"
#include "nodes/splineChain/transforms/TransformEvaluation.h"
#include "runtime/SparseArray.h"

namespace splineChain {

namespace {

// Controls the host sends no weight for count fully; the two ends are always pinned.
std::vector<float> densePinsOf(const GxFloat& pins, std::size_t controlCount) {
    std::vector<float> dense = denseFromSparse(pins.indices, pins.values, controlCount, 1.0f);
    dense.front() = 1.0f;
    dense.back() = 1.0f;
    return dense;
}

// A negative count converts to a size beyond any vector's reach: the first resize throws
// before any output or the cached path has changed.
void sizeOutputs(const SplineChainInputs& in) {
    const auto outputSize = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(in.numTransform->value));
    in.outputTranslate->values.resize(outputSize);
    in.outputRotate->values.resize(outputSize);
    in.outputScale->values.resize(outputSize);
}

// The stages' settings, field by field from the inputs: an attribute that a stage reads
// reaches it here (SplineChainAttributes.def says which function takes which).
ChainPlacement placementOf(const SplineChainInputs& in, double curveLength) {
    ChainPlacement placement;
    placement.numTransform = in.numTransform->value;
    placement.baseLength = in.baseLength->value;
    placement.move = in.move->value;
    placement.reverse = in.reverse->value;
    placement.stretch = in.stretch->value;
    placement.curveLength = curveLength;
    return placement;
}

TransformSettings transformSettingsOf(const SplineChainInputs& in, const ChainPlacement& placement) {
    TransformSettings settings;
    settings.placement = placement;
    settings.squash = in.squash->value;
    settings.numControls = in.numControls->value;
    settings.wave.frequency = in.waveFrequency->value;
    settings.wave.offset = in.waveOffset->value;
    settings.wave.amplitude = in.waveAmplitude->value;
    return settings;
}

TransformOutputs outputsOf(const SplineChainInputs& in) {
    TransformOutputs outputs;
    outputs.translate = &in.outputTranslate->values;
    outputs.rotate = &in.outputRotate->values;
    outputs.scale = &in.outputScale->values;
    return outputs;
}

}  // namespace

void computeChain(const SplineChainInputs& in, SplinePath& cachedPath) {
    const std::vector<Imath::M44d>& controlMatrices = in.controlMatrices->values;
    const std::size_t controlCount = controlMatrices.size();
    const std::vector<double> denseAutoTangents =
        denseFromSparse(in.autoTangents->indices, in.autoTangents->values, controlCount, 1.0);
    const std::vector<float> densePins = densePinsOf(*in.pins, controlCount);

    const std::vector<Imath::M44d> frames =
        computeControlFrames(controlMatrices, in.parentInverseMatrix->value, denseAutoTangents, in.tipRotation->value);
    const SplinePath path = buildSplinePath(frames, in.tangentScale->value);

    sizeOutputs(in);
    const double curveLength = path.lengthAt(1.0f);
    cachedPath = path;

    const ChainPlacement placement = placementOf(in, curveLength);
    const TransformLoop loop{transformSettingsOf(in, placement), LaidChain{path, frames, densePins}, outputsOf(in)};
    evaluateTransformsInParallel(loop);
    extendTail(path, placement, in.outputTranslate->values);
}

}  // namespace splineChain
