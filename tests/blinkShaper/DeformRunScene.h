#pragma once
// The eyelid node in the stand-in scene with the deform pass on: the run fixture's
// eyes plus their drive curves (CV k's height drives column k), one weight per point.
#include <string>
#include <vector>

#include "tests/blinkShaper/test_run_scene.h"

namespace deformScene {

class DeformSceneTest : public runScene::RunSceneTest {
protected:
    void SetUp() override {
        RunSceneTest::SetUp();
        record.enabled = true;
        weights.assign(256, 1.0f);
        record.weights = weights.data();
    }

    // Connects a curve whose CV k stands at heights[k] (in world space) to the named
    // drive curve of eye `index`, replacing what was connected.
    void connectDriveCurve(int index, const char* curveName, const std::vector<double>& heights) {
        gxplatform::CurveSpec curve;
        for (std::size_t k = 0; k < heights.size(); ++k)
            curve.cvs.push_back(Imath::V3d(static_cast<double>(k), heights[k], 0.0));
        const std::string name = "eye" + std::to_string(index) + "_" + curveName + std::to_string(++curveCount_);
        gxplatform::disconnect(elementPlug(index, curveName));
        connect(gxplatform::createCurve(name, curve), index, curveName);
    }

    // An eye with both drive curves at its lids' open heights: 1 upper, -1 lower.
    int addDrivenEye(const runScene::EyeSpec& spec) {
        const int index = addEye(spec);
        connectDriveCurve(index, blinkShaper::name::kUpperCurve, std::vector<double>(spec.columns, 1.0));
        connectDriveCurve(index, blinkShaper::name::kLowerCurve, std::vector<double>(spec.columns, -1.0));
        return index;
    }

    std::vector<float> weights;

private:
    int curveCount_ = 0;
};

}  // namespace deformScene
