#pragma once
// A curve-chain node in a small scene: a controls group, a template control, and the
// value map the host builds for the node, holding every entry run fetches.
#include <ImathMatrix.h>

#include "host/ValueFactory.h"
#include "nodes/splineChain/MyNode.h"
#include "runtime/GxValues.h"
#include "tests/support/SceneFixture.h"

class ChainScene : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        node.firstRun = true;
        node.attributesChanged = true;
        node.cachedPath.controlPoints.clear();
        node.soaBuffers.clear();
        node.thisMObject = gxplatform::createNode("chain1", "splineChain");
        group = gxplatform::createDagNode("controls_grp");
        templateControl = gxplatform::createDagNode("template_ctrl");
        values = fullMap();
    }

    // Controls at x = 0, spacing, 2 * spacing, ... with identity orientation.
    void setStraightControls(int count, double spacing) {
        for (const MObject& child : gxplatform::childrenOf(group)) gxplatform::deleteNode(child);
        auto& matrices = value<GxMatrix>("splineChain__controlMatrices")->values;
        matrices.clear();
        for (int i = 0; i < count; ++i) {
            gxplatform::createDagNode("path_" + std::to_string(i + 1) + "_control", "transform", group);
            Imath::M44d m;
            m.setTranslation(Imath::V3d(spacing * i, 0.0, 0.0));
            matrices.push_back(m);
        }
        value<GxInt>("splineChain__numControls")->value = count;
    }

    template <class T>
    std::shared_ptr<T> value(const std::string& key) const {
        return std::dynamic_pointer_cast<T>(values.at(key));
    }

    GxStatus run() { return node.run(values, deform); }

    // The map the host builds from the node's declarations, with the two message plugs
    // pointing at the controls group and the template.
    AttributeMap fullMap() {
        std::vector<AttributeDecl> declarations;
        node.declareAttributes(declarations);
        AttributeMap map = gxhost::buildAttributeMap(declarations, gxhost::HostFlags());
        std::dynamic_pointer_cast<GxMessage>(map.at("splineChain__controlTemplate"))->value =
            gxplatform::messagePlug(templateControl);
        std::dynamic_pointer_cast<GxMessage>(map.at("splineChain__controls"))->value = gxplatform::messagePlug(group);
        return map;
    }

    MyNode node;
    MObject group;
    MObject templateControl;
    AttributeMap values;
    DeformAttributes deform;
};
