// A two-eye rig through the whole run up to the deform pass: the keys found on each
// eyeball sphere, the start line and the lid blocks, checked against values worked out
// by hand from the chosen sphere parameters.
#include <cmath>

#include "nodes/blinkShaper/EyelidThresholds.h"
#include "nodes/blinkShaper/layout/ContourPlaces.h"
#include "tests/blinkShaper/test_run_scene.h"

namespace {

using runScene::EyeSpec;
using runScene::Source;

// Eye 0: two columns (middle column 0), movableCurves off, so the open base is the open
// line. At the middle column the closed key is u = 1 (base points at 1.1 and 0.9):
//   b = 0.4 (upper open base), c = 0.2 (lower open base), h = 0.3, D = h - c = 0.1 > 0,
//   startLine = -1 + 0.2 / 0.3 = -1/3; a = b, r = 1;
//   d = |(0.3, 0.4)| = 0.5, upper overOpenDrive = 0.5 / 0.3 + 1 = 8/3;
//   e = |(0, 0.4)| = 0.4, lower overOpenDrive = 0.4 / 0.3 + 1 = 7/3;
//   o = 2 x 0.1: upper overDirection = unit (0.7 + 0.2, 0.4), lower = unit (-0.2 + 0.2, 0.4).
EyeSpec firstEye() {
    EyeSpec eye;
    eye.columns = 2;
    eye.overDirectionOffset = 2.0;
    eye.upper.base = 0.1;
    eye.upper.open = 0.4;
    eye.upper.overOpen = 0.7;
    eye.lower.base = 0.1;
    eye.lower.open = 0.2;
    eye.lower.overOpen = 0.2;
    eye.overOpenShiftV = 0.4;
    return eye;
}

// Eye 1: three columns (middle column 1), movableCurves on, off the origin, radius 2.
// Closed key u = 1 (base points at 1.2 and 0.8):
//   a = 0.6, b = 0.4, c = 0.6, h = 0.5, D = -0.1, startLine = 0.1 / (0.4 + 0.1) = 0.2;
//   r = 1.5; d = 0.3, upper overOpenDrive = 0.3 x 1.5 / 0.5 + 1 = 1.9;
//   e = 0.2, lower overOpenDrive = 0.2 x 1.5 / 0.5 + 1 = 1.6;
//   overDirection (1, 0) upper and (-1, 0) lower.
EyeSpec secondEye() {
    EyeSpec eye;
    eye.columns = 3;
    eye.center = Imath::V3d(3.0, 0.5, -1.0);
    eye.radius = 2.0;
    eye.movableCurves = true;
    eye.upper.base = 0.2;
    eye.upper.open = 0.6;
    eye.upper.openBase = 0.4;
    eye.upper.overOpen = 0.9;
    eye.lower.base = 0.2;
    eye.lower.open = 0.5;
    eye.lower.openBase = 0.6;
    eye.lower.overOpen = 0.7;
    return eye;
}

struct LidShapeCase {
    const char* name;
    EyeSpec eye;
    double startLine;
    double upperDrive;
    double lowerDrive;
    Imath::V2d upperDirection;
    Imath::V2d lowerDirection;
};

const LidShapeCase kEyes[] = {
    {"two columns", firstEye(), -1.0 / 3.0, 8.0 / 3.0, 7.0 / 3.0, Imath::V2d(0.9, 0.4).normalized(),
     Imath::V2d(0.0, 1.0)},
    {"three columns, movable curves", secondEye(), 0.2, 1.9, 1.6, Imath::V2d(1.0, 0.0), Imath::V2d(-1.0, 0.0)},
};

constexpr double kKeyTolerance = 1e-6;

class RunRig : public runScene::RunSceneTest {
protected:
    void addBothEyes() {
        for (const auto& row : kEyes) addEye(row.eye);
    }

    // The direction from the eye centre to the sphere point at `uv` matches the one to
    // the source point of place `place`.
    static void expectKeyOnRay(const EyeSpec& eye, Source source, int place, const Imath::V2f& uv, float distance) {
        const Imath::V3d found = runScene::spherePoint(uv.x, uv.y).normalized();
        const Imath::V3d wanted = (runScene::placePoint(eye, source, place) - eye.center).normalized();
        EXPECT_LT((found - wanted).length(), kKeyTolerance) << "source " << source << " place " << place;
        EXPECT_NEAR(distance, eye.radius * eye.cvDistance, kKeyTolerance * eye.radius) << "place " << place;
    }

    // The steps and gaps between a column's keys, from the sphere parameters of its
    // place and the closed key `closed`.
    static void expectSteps(const EyeSpec& eye, const blinkShaper::EyelidColumn& column, int place,
                            const Imath::V2d& closed) {
        const auto uv = [&](Source source) { return runScene::placeUV(eye, source, place); };
        const auto expectNear = [](const Imath::V2f& found, const Imath::V2d& wanted, const char* what) {
            EXPECT_NEAR(found.x, wanted.x, kKeyTolerance) << what;
            EXPECT_NEAR(found.y, wanted.y, kKeyTolerance) << what;
        };
        expectNear(column.closeToOpenUV, uv(runScene::kOpen) - closed, "closed to open");
        expectNear(column.openToOverOpenUV, uv(runScene::kOverOpen) - uv(runScene::kOpen), "open to over-open");
        EXPECT_NEAR(column.closeGap, (uv(runScene::kCloseOuter) - closed).length(), kKeyTolerance) << "closed gap";
        EXPECT_NEAR(column.openGap, (uv(runScene::kOpenOuter) - uv(runScene::kOpen)).length(), kKeyTolerance)
            << "open gap";
    }

    static void expectPlaceKeys(const EyeSpec& eye, const blinkShaper::ContourPoint& point, int place) {
        expectKeyOnRay(eye, runScene::kOpen, place, point.openUV, point.openDistance);
        expectKeyOnRay(eye, runScene::kOpenOuter, place, point.openOuterUV, point.openOuterDistance);
        expectKeyOnRay(eye, runScene::kOverOpen, place, point.overOpenUV, point.overOpenDistance);
        expectKeyOnRay(eye, runScene::kOverOpenOuter, place, point.overOpenOuterUV, point.overOpenOuterDistance);
        expectKeyOnRay(eye, runScene::kCloseOuter, place, point.closeOuterUV, point.closeOuterDistance);
        const Source openBase = eye.movableCurves ? runScene::kOpenBase : runScene::kOpen;
        expectKeyOnRay(eye, openBase, place, point.openBaseUV, point.openBaseDistance);
    }
};

TEST_F(RunRig, KeysLieOnTheRaysOfTheCurveCvs) {
    addBothEyes();
    ASSERT_EQ(run(), kSuccess) << (errors().empty() ? "" : errors().front());
    for (std::size_t e = 0; e < std::size(kEyes); ++e) {
        const EyeSpec& eye = kEyes[e].eye;
        const blinkShaper::EyeRig& rig = node.eyeRigs[e];
        const int n = eye.columns;
        ASSERT_EQ(rig.columnCount, n);
        for (int k = 0; k < n; ++k) {
            const auto& upper = rig.upperColumns[static_cast<std::size_t>(k)];
            const auto& lower = rig.lowerColumns[static_cast<std::size_t>(k)];
            expectPlaceKeys(eye, upper, blinkShaper::upperPlace(n, k));
            expectPlaceKeys(eye, lower, blinkShaper::lowerPlace(n, k));
            // The shared closed key: the uv midpoint of the two base projections.
            const Imath::V2d mid = (runScene::placeUV(eye, runScene::kBase, blinkShaper::upperPlace(n, k)) +
                                    runScene::placeUV(eye, runScene::kBase, blinkShaper::lowerPlace(n, k))) *
                                   0.5;
            EXPECT_EQ(upper.closeUV, lower.closeUV);
            EXPECT_EQ(upper.closeDistance, lower.closeDistance);
            EXPECT_NEAR(upper.closeUV.x, mid.x, kKeyTolerance);
            EXPECT_NEAR(upper.closeUV.y, mid.y, kKeyTolerance);
            expectSteps(eye, upper, blinkShaper::upperPlace(n, k), mid);
            expectSteps(eye, lower, blinkShaper::lowerPlace(n, k), mid);
        }
        // The corners keep their own base projection as their closed key.
        const int inner = blinkShaper::innerCornerPlace(n);
        const int outer = blinkShaper::outerCornerPlace(n);
        expectPlaceKeys(eye, rig.corners[0], inner);
        expectPlaceKeys(eye, rig.corners[1], outer);
        expectKeyOnRay(eye, runScene::kBase, inner, rig.corners[0].closeUV, rig.corners[0].closeDistance);
        expectKeyOnRay(eye, runScene::kBase, outer, rig.corners[1].closeUV, rig.corners[1].closeDistance);
    }
}

TEST_F(RunRig, StartLineAndLidBlocksMatchTheHandValues) {
    addBothEyes();
    ASSERT_EQ(run(), kSuccess);
    EXPECT_FALSE(node.firstRun);
    for (std::size_t e = 0; e < std::size(kEyes); ++e) {
        const LidShapeCase& row = kEyes[e];
        const blinkShaper::EyeRig& rig = node.eyeRigs[e];
        EXPECT_NEAR(rig.startLine, row.startLine, 1e-5) << row.name;
        EXPECT_EQ(eyeValue<GxDouble>(static_cast<int>(e), blinkShaper::key::kStartLine)->value,
                  static_cast<double>(rig.startLine))
            << row.name;
        EXPECT_NEAR(rig.upperLid.overOpenDrive, row.upperDrive, 1e-4) << row.name;
        EXPECT_NEAR(rig.lowerLid.overOpenDrive, row.lowerDrive, 1e-4) << row.name;
        EXPECT_NEAR(rig.upperLid.overDirection.x, row.upperDirection.x, 1e-5) << row.name;
        EXPECT_NEAR(rig.upperLid.overDirection.y, row.upperDirection.y, 1e-5) << row.name;
        EXPECT_NEAR(rig.lowerLid.overDirection.x, row.lowerDirection.x, 1e-5) << row.name;
        EXPECT_NEAR(rig.lowerLid.overDirection.y, row.lowerDirection.y, 1e-5) << row.name;
        EXPECT_TRUE(rig.keysComputed) << row.name;
        EXPECT_FALSE(rig.lowerLid.isUpper) << row.name;
        EXPECT_EQ(rig.upperLid.mountSize, 0.5f) << row.name;
        EXPECT_EQ(rig.lowerLid.mountSize, 0.25f) << row.name;
        EXPECT_EQ(rig.centerEye, row.eye.center) << row.name;
    }
}

// With caching on and firstRun cleared, only the eye with movableCurves is computed
// again: the other keeps its keys and its startLine output is not written.
TEST_F(RunRig, ClosedGateRecomputesOnlyMovableEyes) {
    addBothEyes();
    ASSERT_EQ(run(), kSuccess);
    const float firstStartLine = node.eyeRigs[0].startLine;
    for (int e = 0; e < 2; ++e) eyeValue<GxDouble>(e, blinkShaper::key::kStartLine)->value = 42.0;
    eyeValue<GxInt>(0, blinkShaper::key::kVertices)->values.clear();  // not read again
    ASSERT_EQ(run(), kSuccess) << (errors().empty() ? "" : errors().front());
    EXPECT_EQ(eyeValue<GxDouble>(0, blinkShaper::key::kStartLine)->value, 42.0);
    EXPECT_EQ(node.eyeRigs[0].startLine, firstStartLine);
    EXPECT_NEAR(eyeValue<GxDouble>(1, blinkShaper::key::kStartLine)->value, 0.2, 1e-5);
    EXPECT_TRUE(errors().empty());
}

}  // namespace
