// The node's attribute tree as the host creates it: the top-level attributes, the per-eye
// compound carrying the eye rows of BlinkShaperAttributes.def as its children.
#include <iterator>
#include <vector>

#include "nodes/blinkShaper/MyNode.h"
#include "nodes/blinkShaper/shell/BlinkShaperAttributes.h"

namespace {

std::vector<AttributeDecl> eyeChildDeclarations() {
    std::vector<AttributeDecl> children;
    children.reserve(std::size(blinkShaper::kEyeAttributes));
    for (const AttributeRow& row : blinkShaper::kEyeAttributes) children.push_back(declarationOf(row));
    return children;
}

}  // namespace

// Appends to what the list holds; reads no member, so the host may call it any time.
void MyNode::declareAttributes(std::vector<AttributeDecl>& declarations) {
    for (const AttributeRow& row : blinkShaper::kTopLevelAttributes) {
        AttributeDecl declaration = declarationOf(row);
        if (row.type == kCompound) declaration.children = eyeChildDeclarations();
        declarations.push_back(declaration);
    }
}
