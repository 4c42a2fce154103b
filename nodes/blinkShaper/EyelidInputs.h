#pragma once
// The eyelid node's four top-level inputs, held until run returns.
#include <maya/MObject.h>

#include <memory>

#include "runtime/GxValues.h"

namespace blinkShaper {

struct EyelidInputs {
    std::shared_ptr<GxMesh> meshBase;
    std::shared_ptr<GxCompound> eyesData;
    std::shared_ptr<GxFloat> time;  // presence and class only
    std::shared_ptr<GxInt> softRegion;
};

// Fetches the four in declaration order, stopping at the first fault (reported with
// the fetch message naming `node`); false then.
bool fetchEyelidInputs(const AttributeMap& values, const MObject& node, EyelidInputs& inputs);

}  // namespace blinkShaper
