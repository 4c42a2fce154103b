/*
 * Attribute-map keys, one per input of SplineChainInputs, each made of the `splineChain__` prefix
 * and the attribute's name. fetchSplineChainInputs reads them in the order listed here, which is
 * also the struct's member order. Each key is a constexpr pointer to a string literal, so it stays
 * valid for the whole program. Renaming a string changes which map entry is looked up.
 */
#pragma once
// The keys of the attribute map that the curve-chain node reads and writes.

namespace splineChainKey {

// The first key fetched; a fault on it stops all later fetches.
constexpr const char* kParentInverseMatrix = "splineChain__parentInverseMatrix";
constexpr const char* kNumControls = "splineChain__numControls";
constexpr const char* kControlPattern = "splineChain__controlPattern";
constexpr const char* kControlTemplate = "splineChain__controlTemplate";
constexpr const char* kControls = "splineChain__controls";
constexpr const char* kControlMatrices = "splineChain__controlMatrices";
constexpr const char* kBaseLength = "splineChain__baseLength";
constexpr const char* kAutoTangents = "splineChain__autoTangents";
constexpr const char* kPins = "splineChain__pins";
constexpr const char* kTangentScale = "splineChain__tangentScale";
constexpr const char* kTipRotation = "splineChain__tipRotation";
constexpr const char* kStretch = "splineChain__stretch";
constexpr const char* kMove = "splineChain__move";
constexpr const char* kReverse = "splineChain__reverse";
constexpr const char* kSquash = "splineChain__squash";
constexpr const char* kWaveAmplitude = "splineChain__waveAmplitude";
constexpr const char* kWaveFrequency = "splineChain__waveFrequency";
constexpr const char* kWaveOffset = "splineChain__waveOffset";
constexpr const char* kNumTransform = "splineChain__numTransform";
// The last three keys name the output vectors run fills, one element per transform.
constexpr const char* kOutputTranslate = "splineChain__outputTranslate";
constexpr const char* kOutputRotate = "splineChain__outputRotate";
constexpr const char* kOutputScale = "splineChain__outputScale";

}  // namespace splineChainKey
