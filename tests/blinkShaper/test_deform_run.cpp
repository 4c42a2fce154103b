// The deform pass through run: the `enabled` gate, the open pose on the open keys, and
// a closed eye bringing both lids of every column together.
#include <cmath>

#include "DeformRunScene.h"

namespace {

namespace key = blinkShaper::key;
using runScene::EyeSpec;

EyeSpec threeColumnEye() {
    EyeSpec spec;
    spec.columns = 3;
    spec.center = Imath::V3d(0.5, -1.0, 2.0);
    return spec;
}

class DeformRun : public deformScene::DeformSceneTest {
protected:
    void setBlink(double closeEye, double closeLine) {
        eyeValue<GxDouble>(0, key::kCloseEye)->value = closeEye;
        eyeValue<GxDouble>(0, key::kCloseLine)->value = closeLine;
    }
    // The contour places of the first eye's columns, and their inner-line vertices.
    int upperPlace(int column) const { return runScene::upperPlace(spec.columns, column); }
    int lowerPlace(int column) const { return runScene::lowerPlace(spec.columns, column); }
    int upperVertex(int column) const { return placeVertices(0, upperPlace(column)).inner; }
    int lowerVertex(int column) const { return placeVertices(0, lowerPlace(column)).inner; }
    Imath::V3d world(int vertex) const { return record.points[static_cast<std::size_t>(vertex)] * record.matrix; }

    EyeSpec spec = threeColumnEye();
};

TEST_F(DeformRun, EnabledFalseLeavesPointsUntouched) {
    addDrivenEye(spec);
    setBlink(1.0, 0.0);
    record.enabled = false;
    const std::vector<Imath::V3d> before = record.points;
    EXPECT_EQ(run(), kSuccess);
    EXPECT_EQ(record.points, before);
    EXPECT_FALSE(node.firstRun);
    EXPECT_NE(eyeValue<GxDouble>(0, key::kStartLine)->value, 99.0);
}

struct OpenCase {
    const char* name;
    bool nullWeights;
    Imath::V3d recordOffset;  // the deformer matrix's translation
};

class DeformRunOpen : public DeformRun, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(DeformRunOpen, OpenDrivesPutTheLidsOnTheirOpenKeys) {
    addDrivenEye(spec);
    record.matrix.setTranslation(GetParam().recordOffset);
    for (Imath::V3d& point : record.points) point -= GetParam().recordOffset;
    if (GetParam().nullWeights) record.weights = nullptr;
    ASSERT_EQ(run(), kSuccess);
    for (int k = 0; k < spec.columns; ++k) {
        const Imath::V3d upper = runScene::placePoint(spec, runScene::kOpen, upperPlace(k));
        const Imath::V3d lower = runScene::placePoint(spec, runScene::kOpen, lowerPlace(k));
        EXPECT_LT((world(upperVertex(k)) - upper).length(), 1e-6) << "column " << k;
        EXPECT_LT((world(lowerVertex(k)) - lower).length(), 1e-6) << "column " << k;
    }
}

const OpenCase kOpenCases[] = {{"identity_record", false, {0, 0, 0}},
                               {"translated_record_without_weights", true, {3, 0, -1}}};
INSTANTIATE_TEST_SUITE_P(Rows, DeformRunOpen, ::testing::ValuesIn(kOpenCases),
                         [](const auto& info) { return std::string(info.param.name); });

class DeformRunClosed : public DeformRun, public ::testing::WithParamInterface<double> {};

TEST_P(DeformRunClosed, ClosedEyeBringsBothLidsOfEveryColumnTogether) {
    addDrivenEye(spec);
    setBlink(1.0, GetParam());
    ASSERT_EQ(run(), kSuccess);
    for (int k = 0; k < spec.columns; ++k) {
        EXPECT_LT((world(upperVertex(k)) - world(lowerVertex(k))).length(), 1e-9) << "column " << k;
        const Imath::V3d open = runScene::placePoint(spec, runScene::kOpen, upperPlace(k));
        EXPECT_GT((world(upperVertex(k)) - open).length(), 1e-3) << "column " << k << " stayed open";
    }
}

INSTANTIATE_TEST_SUITE_P(CloseLines, DeformRunClosed, ::testing::Values(-1.0, 0.0, 0.5));

}  // namespace
