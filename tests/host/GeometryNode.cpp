// A node library whose node declares an attribute of each geometry, at the top level and
// in the elements of a compound array, for the host's rules on geometry inputs.
#include "runtime/GxNode.h"
#include "runtime/HelpRequest.h"
#include "runtime/NodeExports.h"

namespace {

class MyNode : public GxNode {
public:
    void declareAttributes(std::vector<AttributeDecl>& declarations) override {
        declarations.emplace_back("mesh", "geometryNode__mesh", kMesh, false);
        declarations.emplace_back("curve", "geometryNode__curve", kNurbsCurve, false);
        declarations.emplace_back("surface", "geometryNode__surface", kNurbsSurface, false);
        declarations.emplace_back("weight", "geometryNode__weight", kDouble, false);
        AttributeDecl items("items", "geometryNode__items", kCompound, false);
        items.isArray = true;
        items.children.emplace_back("itemMesh", "geometryNode__items__itemMesh", kMesh, false);
        items.children.emplace_back("itemCurve", "geometryNode__items__itemCurve", kNurbsCurve, false);
        items.children.emplace_back("itemSurface", "geometryNode__items__itemSurface", kNurbsSurface, false);
        declarations.push_back(items);
    }
};

}  // namespace

GX_EXPORT GxNode* create() { return new MyNode(); }
GX_EXPORT int help(AttributeMap& map) { return answerHelpRequest(map, "geometryNode", "7"); }
