#pragma once
// The curve-chain node: lays a cubic Bezier chain through its controls and places
// numTransform transforms along it.
#include "SplinePath.h"

#include "runtime/GxNode.h"

class MyNode : public GxNode {
public:
    ~MyNode() override;

    void declareAttributes(std::vector<AttributeDecl>& declarations) override;
    GxStatus run(AttributeMap& values, DeformAttributes& deform) override;
    void draw(MHWRender::MUIDrawManager& drawManager) override;
    GxStatus checkAttributes(AttributeMap& values) override;
    void markAttributesChanged() override;

    SplinePath cachedPath;         // the path of the last full computation; what draw shows
    bool firstRun = true;          // true until the first full computation
    bool attributesChanged = true; // the host's change mark; cleared by a passing check
};
