#pragma once
// The values run takes out of the attribute map, each held until run returns.
#include "runtime/GxValues.h"

#include <maya/MObject.h>

#include <memory>

// The node's 22 attributes in declaration order. Members are released in reverse
// order when the inputs go out of scope.
struct SplineChainInputs {
    std::shared_ptr<GxMatrix> parentInverseMatrix;
    std::shared_ptr<GxInt> numControls;
    std::shared_ptr<GxString> controlPattern;
    std::shared_ptr<GxMessage> controlTemplate;
    std::shared_ptr<GxMessage> controls;
    std::shared_ptr<GxMatrix> controlMatrices;
    std::shared_ptr<GxDouble> baseLength;
    std::shared_ptr<GxDouble> autoTangents;
    std::shared_ptr<GxFloat> pins;
    std::shared_ptr<GxDouble> tangentScale;
    std::shared_ptr<GxDouble> tipRotation;
    std::shared_ptr<GxDouble> stretch;
    std::shared_ptr<GxDouble> move;
    std::shared_ptr<GxDouble> reverse;
    std::shared_ptr<GxDouble> squash;
    std::shared_ptr<GxDouble> waveAmplitude;
    std::shared_ptr<GxDouble> waveFrequency;
    std::shared_ptr<GxDouble> waveOffset;
    std::shared_ptr<GxInt> numTransform;
    std::shared_ptr<GxVector> outputTranslate;
    std::shared_ptr<GxVector> outputRotate;
    std::shared_ptr<GxVector> outputScale;
};

// Fetches in declaration order, stopping at the first fault (reported, naming `node`); false then.
bool fetchSplineChainInputs(const AttributeMap& values, const MObject& node, SplineChainInputs& inputs);
