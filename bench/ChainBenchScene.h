#pragma once
// A curve-chain node in a scene of its own, for timing run: a controls group whose
// child count matches the controls (so run takes the full computation, never the control
// update), a template control, and a value map holding every entry run fetches.
//
// The controls lie along a gently curved row: a shallow arc that also swings a little
// out of its plane, each control turned to follow the row, rolled a little more than
// the one before and scaled along Y and Z, so that the frame blending, the slerps and
// the scale blend all do real work. The pins vary from control to control, so the
// pinned placement (stretch above 0) walks knot spans of different widths.
#include <ImathMatrix.h>
#include <ImathVec.h>
#include <gxplatform/MessageLog.h>
#include <gxplatform/Scene.h>

#include <cmath>
#include <memory>
#include <string>

#include "host/ValueFactory.h"
#include "nodes/splineChain/MyNode.h"
#include "nodes/splineChain/shell/SplineChainAttributes.h"
#include "runtime/GxValues.h"

struct ChainBenchSettings {
    int numTransform = 100;
    int controlCount = 8;
    double stretch = 0.0;
};

class ChainBenchScene {
public:
    explicit ChainBenchScene(const ChainBenchSettings& settings) {
        gxplatform::resetScene();
        gxplatform::clearMessageLog();
        gxplatform::setMessageEcho(false);
        node.thisMObject = gxplatform::createNode("chain1", "splineChain");
        controlsGroup = gxplatform::createDagNode("controls_grp");
        templateControl = gxplatform::createDagNode("template_ctrl");
        buildValues(settings);
        addControls(settings.controlCount);
    }

    ChainBenchScene(const ChainBenchScene&) = delete;
    ChainBenchScene& operator=(const ChainBenchScene&) = delete;

    ~ChainBenchScene() {
        gxplatform::resetScene();
        gxplatform::clearMessageLog();
    }

    GxStatus run() { return node.run(values, deform); }

    // The length of the row the controls are laid along.
    static constexpr double kRowLength = 10.0;

    MyNode node;
    MObject controlsGroup;
    MObject templateControl;
    AttributeMap values;
    DeformAttributes deform;

private:
    static constexpr double kArcAngle = 0.6;      // radians the row turns through from end to end
    static constexpr double kSwing = 0.08;        // out-of-plane swing, as a fraction of the row
    static constexpr double kRollPerRow = 0.5;    // radians of roll from the first control to the last
    static constexpr double kScaleGrowth = 0.25;  // Y and Z scales grow from 1 to 1 + this

    template <class T>
    std::shared_ptr<T> value(const std::string& key) const {
        return std::static_pointer_cast<T>(values.at(key));
    }

    // The map the host builds from the node's declarations, with the rig's settings.
    void buildValues(const ChainBenchSettings& settings) {
        std::vector<AttributeDecl> declarations;
        node.declareAttributes(declarations);
        values = gxhost::buildAttributeMap(declarations, gxhost::HostFlags());
        value<GxMessage>(splineChain::key::kControlTemplate)->value = gxplatform::messagePlug(templateControl);
        value<GxMessage>(splineChain::key::kControls)->value = gxplatform::messagePlug(controlsGroup);
        value<GxInt>(splineChain::key::kNumControls)->value = settings.controlCount;
        value<GxInt>(splineChain::key::kNumTransform)->value = settings.numTransform;
        // A little longer than the path, so the last few transforms of the plain placement
        // run past its end and the tail has something to re-place.
        value<GxDouble>(splineChain::key::kBaseLength)->value = 1.05 * kRowLength;
        value<GxDouble>(splineChain::key::kStretch)->value = settings.stretch;
        value<GxDouble>(splineChain::key::kWaveAmplitude)->value = 0.2;
        value<GxDouble>(splineChain::key::kWaveFrequency)->value = 0.5;
    }

    // Control k of `count`, at t = k / (count - 1) along the row.
    static Imath::M44d controlMatrix(int k, int count) {
        const double t = static_cast<double>(k) / static_cast<double>(count - 1);
        const double radius = kRowLength / kArcAngle;
        const double angle = kArcAngle * t;
        const double pi = std::acos(-1.0);

        Imath::M44d scale;
        scale.setScale(Imath::V3d(1.0, 1.0 + kScaleGrowth * t, 1.0 + kScaleGrowth * (1.0 - t)));
        Imath::M44d rotation;
        rotation.setEulerAngles(Imath::V3d(kRollPerRow * t, 0.0, angle));
        Imath::M44d matrix = scale * rotation;
        // Row 3 written directly: setTranslation would reset the axes to identity.
        matrix[3][0] = radius * std::sin(angle);
        matrix[3][1] = radius * (1.0 - std::cos(angle));
        matrix[3][2] = kSwing * kRowLength * std::sin(pi * t);
        return matrix;
    }

    // Pin weights cycling through partial values; run pins the two ends fully whatever
    // the map says.
    static float pinWeight(int k) {
        static const float kCycle[] = {0.2f, 0.6f, 1.0f, 0.4f};
        return kCycle[k % 4];
    }

    void addControls(int count) {
        auto& matrices = value<GxMatrix>(splineChain::key::kControlMatrices)->values;
        auto pins = value<GxFloat>(splineChain::key::kPins);
        auto autoTangents = value<GxDouble>(splineChain::key::kAutoTangents);
        for (int k = 0; k < count; ++k) {
            gxplatform::createDagNode("path_" + std::to_string(k + 1) + "_control", "transform", controlsGroup);
            matrices.push_back(controlMatrix(k, count));
            pins->indices.push_back(k);
            pins->values.push_back(pinWeight(k));
            autoTangents->indices.push_back(k);
            autoTangents->values.push_back(0.5);
        }
    }
};
