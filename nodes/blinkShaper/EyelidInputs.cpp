// The fetch of the eyelid node's top-level inputs.
#include "nodes/blinkShaper/EyelidInputs.h"

#include "nodes/blinkShaper/BlinkShaperKeys.h"
#include "runtime/AttributeFetch.h"

namespace blinkShaper {

// The && chain stops at the first fetch that fails, so the inputs after it are left untouched; a
// missing time input leaves softRegion unfetched.
bool fetchEyelidInputs(const AttributeMap& values, const MObject& node, EyelidInputs& inputs) {
    return fetchInto(values, key::kMeshBase, node, inputs.meshBase) &&
           fetchInto(values, key::kEyesData, node, inputs.eyesData) &&
           fetchInto(values, key::kTime, node, inputs.time) &&
           fetchInto(values, key::kSoftRegion, node, inputs.softRegion);
}

}  // namespace blinkShaper
