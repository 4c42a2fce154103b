#include "ChainComputation.h"

#include "ChainPathBuilder.h"
#include "ControlFrames.h"
#include "TailExtension.h"
#include "TransformEvaluation.h"

#include "runtime/SparseArray.h"

namespace {

// Controls the host sends no weight for count fully; the two ends are always pinned.
std::vector<float> densePinsOf(const GxFloat& pins, std::size_t controlCount) {
    std::vector<float> dense = denseFromSparse(pins.indices, pins.values, controlCount, 1.0f);
    dense.front() = 1.0f;
    dense.back() = 1.0f;
    return dense;
}

}  // namespace

void computeChain(const SplineChainInputs& in, SplinePath& cachedPath) {
    const std::vector<Imath::M44d>& controlMatrices = in.controlMatrices->values;
    const std::size_t controlCount = controlMatrices.size();
    const std::vector<double> denseAutoTangents =
        denseFromSparse(in.autoTangents->indices, in.autoTangents->values, controlCount, 1.0);
    const std::vector<float> densePins = densePinsOf(*in.pins, controlCount);

    const std::vector<Imath::M44d> frames = computeControlFrames(
        controlMatrices, in.parentInverseMatrix->value, denseAutoTangents, in.tipRotation->value);
    const SplinePath path = buildSplinePath(frames, in.tangentScale->value);

    // A negative count converts to a size beyond any vector's reach: the first resize
    // throws before any output or the cached path has changed.
    const std::int32_t numTransform = in.numTransform->value;
    const auto outputSize = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(numTransform));
    in.outputTranslate->values.resize(outputSize);
    in.outputRotate->values.resize(outputSize);
    in.outputScale->values.resize(outputSize);

    const double curveLength = path.lengthAt(1.0f);
    cachedPath = path;

    evaluateTransformsInParallel(evaluateTransforms{
        in.numTransform->value, in.stretch->value, controlMatrices, densePins, path, in.move->value,
        in.baseLength->value, curveLength, in.reverse->value, in.squash->value, in.numControls->value, frames,
        in.waveFrequency->value, in.waveOffset->value, in.waveAmplitude->value, in.outputTranslate->values,
        in.outputRotate->values, in.outputScale->values});

    extendTail(path, curveLength, in.stretch->value, in.reverse->value, in.baseLength->value, in.move->value,
               numTransform, in.outputTranslate->values);
}
