// The node's declarations and its presence-and-class check, both over the attribute table.
#include "nodes/splineChain/shell/SplineChainAttributes.h"

#include "nodes/splineChain/MyNode.h"
#include "runtime/InputCheck.h"

void MyNode::declareAttributes(std::vector<AttributeDecl>& declarations) {
    for (const AttributeRow& row : splineChain::kAttributes) declarations.push_back(declarationOf(row));
}

// The host flags, then every input in declaration order, each for the class its type
// names; the outputs and "SOA_ENABLED" are left to run.
GxStatus MyNode::checkAttributes(AttributeMap& values) {
    if (!checkDeclaredInputs(values, splineChain::kAttributes, thisMObject)) return kFailure;
    attributesChanged = false;
    return kSuccess;
}
