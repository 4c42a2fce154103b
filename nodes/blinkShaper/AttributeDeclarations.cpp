// The node's attribute tree as the host creates it: four top-level attributes, the
// per-eye compound carrying its 22 children.
#include "nodes/blinkShaper/BlinkShaperAttributes.h"
#include "nodes/blinkShaper/MyNode.h"

namespace {

std::vector<AttributeDecl> eyeChildDeclarations() {
    std::vector<AttributeDecl> children;
    children.reserve(blinkShaper::kEyeChildCount);
    for (const auto& row : blinkShaper::kEyeAttributes) children.push_back(blinkShaper::declarationOf(row));
    return children;
}

}  // namespace

// Appends to what the list holds; reads no member, so the host may call it any time.
void MyNode::declareAttributes(std::vector<AttributeDecl>& declarations) {
    for (const auto& row : blinkShaper::kTopLevelAttributes) {
        AttributeDecl declaration = blinkShaper::declarationOf(row);
        if (row.type == kCompound) declaration.children = eyeChildDeclarations();
        declarations.push_back(declaration);
    }
}
