// The curve-chain library's exports and the node's life.
#include "nodes/splineChain/MyNode.h"
#include "nodes/splineChain/SplineChainMessages.h"
#include "runtime/HelpRequest.h"
#include "runtime/NodeExports.h"

// Hands the caller a newly allocated node.
GX_EXPORT GxNode* create() { return new MyNode(); }

GX_EXPORT int help(AttributeMap& map) {
    // Answers with the node's help source and line texts from SplineChainMessages.h.
    return answerHelpRequest(map, splineChain::text::kHelpSource, splineChain::text::kHelpLine);
}

MyNode::~MyNode() = default;

// checkAttributes clears this flag again once every declared input passes its check.
void MyNode::markAttributesChanged() { attributesChanged = true; }
