// The eyelid library's exports and the node's life.
#include "nodes/blinkShaper/BlinkShaperMessages.h"
#include "nodes/blinkShaper/MyNode.h"
#include "runtime/HelpRequest.h"
#include "runtime/NodeExports.h"

GX_EXPORT GxNode* create() { return new MyNode(); }

GX_EXPORT int help(AttributeMap& map) {
    return answerHelpRequest(map, blinkShaper::text::kHelpSource, blinkShaper::text::kHelpLine);
}

MyNode::~MyNode() = default;

// The eyelid node shows nothing in the viewport.
void MyNode::draw(MHWRender::MUIDrawManager&) {}

void MyNode::markAttributesChanged() { attributesChanged = true; }
