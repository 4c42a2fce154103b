#include "host/NodeAttributeTree.h"

#include <gxplatform/SceneAttributes.h>

namespace gxhost {
namespace {

gxplatform::AttributeSpec attributeSpec(const AttributeDecl& declaration) {
    gxplatform::AttributeSpec spec;
    spec.name = declaration.name;
    spec.array = declaration.isArray && !declaration.dataArray;
    for (const auto& child : declaration.children) spec.children.push_back(attributeSpec(child));
    return spec;
}

}  // namespace

void declareAttributeTree(const MObject& node, const std::vector<AttributeDecl>& declarations) {
    if (node.isNull()) return;
    // A declaration the scene refuses (a repeated name) leaves that attribute's plugs made
    // on demand, as for a node that declares nothing.
    for (const auto& declaration : declarations) gxplatform::addAttribute(node, attributeSpec(declaration));
}

}  // namespace gxhost
