#pragma once
// A curve-chain node in a small scene: a controls group with `childCount` controls, a
// template control, and a value map holding every entry run fetches.
#include "support/SceneFixture.h"

#include "MyNode.h"

#include "runtime/GxValues.h"

#include <ImathMatrix.h>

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
    std::shared_ptr<T> value(const std::string& key) {
        return std::dynamic_pointer_cast<T>(values.at(key));
    }

    GxStatus run() { return node.run(values, deform); }

    AttributeMap fullMap() {
        AttributeMap map;
        auto put = [&map](const std::string& key, std::shared_ptr<GxData> v) { map[key] = std::move(v); };
        auto dbl = [](double d) { auto v = std::make_shared<GxDouble>(); v->value = d; return v; };
        auto integer = [](int i) { auto v = std::make_shared<GxInt>(); v->value = i; return v; };
        auto envelope = std::make_shared<GxFloat>();
        envelope->value = 1.0f;
        put("DEBUG_MODE", integer(0));
        put("CACHE_ATTRIBUTES", std::make_shared<GxBoolean>());
        put("ENVELOPE", envelope);
        put("SOA_ENABLED", std::make_shared<GxBoolean>());
        put("splineChain__parentInverseMatrix", std::make_shared<GxMatrix>());
        put("splineChain__numControls", integer(0));
        put("splineChain__controlPattern", std::make_shared<GxString>("path_{i}_control"));
        auto templatePlug = std::make_shared<GxMessage>();
        templatePlug->value = gxplatform::messagePlug(templateControl);
        put("splineChain__controlTemplate", templatePlug);
        auto controlsPlug = std::make_shared<GxMessage>();
        controlsPlug->value = gxplatform::messagePlug(group);
        put("splineChain__controls", controlsPlug);
        put("splineChain__controlMatrices", std::make_shared<GxMatrix>());
        put("splineChain__baseLength", dbl(5));
        put("splineChain__autoTangents", std::make_shared<GxDouble>());
        put("splineChain__pins", std::make_shared<GxFloat>());
        put("splineChain__tangentScale", dbl(0.33));
        put("splineChain__tipRotation", dbl(0.5));
        for (const char* key : {"stretch", "move", "reverse", "squash", "waveAmplitude", "waveFrequency", "waveOffset"})
            put(std::string("splineChain__") + key, dbl(0));
        put("splineChain__numTransform", integer(2));
        for (const char* key : {"outputTranslate", "outputRotate", "outputScale"})
            put(std::string("splineChain__") + key, std::make_shared<GxVector>());
        return map;
    }

    MyNode node;
    MObject group;
    MObject templateControl;
    AttributeMap values;
    DeformAttributes deform;
};
