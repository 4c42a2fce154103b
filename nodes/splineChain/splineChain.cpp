// The curve-chain library's exports and the node's life.
#include "MyNode.h"
#include "SplineChainMessages.h"

#include "runtime/HelpRequest.h"
#include "runtime/NodeExports.h"

GX_EXPORT GxNode* create() { return new MyNode(); }

GX_EXPORT int help(AttributeMap& map) {
    return answerHelpRequest(map, splineChainText::kHelpSource, splineChainText::kHelpLine);
}

MyNode::~MyNode() = default;

void MyNode::markAttributesChanged() { attributesChanged = true; }
