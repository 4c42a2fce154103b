// A node library with the smallest node: one declared attribute, every other
// operation left to the base.
#include "runtime/GxNode.h"
#include "runtime/HelpRequest.h"
#include "runtime/NodeExports.h"

namespace {

class MyNode : public GxNode {
public:
    void declareAttributes(std::vector<AttributeDecl>& declarations) override {
        AttributeDecl count("count", "minimalNode__count", kInt, false);
        count.defaultValue[0] = 3;
        declarations.push_back(count);
        AttributeDecl label("label", "minimalNode__label", kString, false);
        label.defaultString = "minimal";
        declarations.push_back(label);
    }
};

}  // namespace

GX_EXPORT GxNode* create() { return new MyNode(); }
GX_EXPORT int help(AttributeMap& map) { return answerHelpRequest(map, "minimalNode", "7"); }
