// The presence-and-class check of the node's inputs, without reading a value.
#include "nodes/blinkShaper/MyNode.h"
#include "nodes/blinkShaper/shell/BlinkShaperAttributes.h"
#include "runtime/InputCheck.h"

// The host flags, then every top-level input in declaration order; the entries of the
// eye compound are left to run.
GxStatus MyNode::checkAttributes(AttributeMap& values) {
    if (!checkDeclaredInputs(values, blinkShaper::kTopLevelAttributes, thisMObject)) return kFailure;
    attributesChanged = false;
    return kSuccess;
}
