// Whole rigs with random values and streams through run, seeded: every call ends with
// status 0 and finite points (finite inputs, affine deformer matrix), or with status 1
// and exactly one error message. Run under the sanitizers too.
#include <gxplatform/MessageLog.h>

#include <cmath>
#include <random>

#include "tests/blinkShaper/DeformRunScene.h"

namespace {

namespace key = blinkShaper::key;
namespace name = blinkShaper::name;

class DeformFuzz : public deformScene::DeformSceneTest {
protected:
    // Each draw builds a new distribution on the one shared engine, so the rigs depend on the
    // exact order of calls; reordering any draw changes every later round.
    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); }
    // Both ends inclusive.
    int integer(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    bool chance(double p) { return uniform(0.0, 1.0) < p; }

    runScene::EyeSpec randomEye() {
        runScene::EyeSpec spec;
        // One to five columns per lid.
        spec.columns = integer(1, 5);
        spec.center = Imath::V3d(uniform(-3, 3), uniform(-3, 3), uniform(-3, 3));
        spec.radius = uniform(0.2, 3.0);
        spec.movableCurves = chance(0.3);
        spec.overDirectionOffset = uniform(-20, 20);
        spec.overOpenShiftV = uniform(-0.3, 0.3);
        spec.cvDistance = uniform(0.5, 2.0);
        // Both lids draw independent offsets from the same ranges; only base can go negative.
        for (runScene::LidOffsets* lid : {&spec.upper, &spec.lower}) {
            lid->base = uniform(-0.2, 0.4);
            lid->open = uniform(0.0, 0.8);
            lid->openBase = uniform(0.0, 0.8);
            lid->overOpen = uniform(0.0, 0.9);
            lid->closeOuter = uniform(0.0, 0.9);
            lid->openOuter = uniform(0.0, 0.9);
            lid->overOpenOuter = uniform(0.0, 0.9);
        }
        spec.layout = chance(0.5) ? runScene::PlaceLayout::kOwnLists : runScene::PlaceLayout::kOneVertex;
        return spec;
    }

    std::vector<double> heights(int count) {
        std::vector<double> h;
        for (int k = 0; k < count; ++k) h.push_back(uniform(-4, 4));
        return h;
    }

    void randomiseEye(int index, const runScene::EyeSpec& spec) {
        // Nine times in ten the upper curve has the column count plus 0 to 2 CVs; otherwise it has
        // anywhere from 0 to columns + 2, so too few CVs also occur.
        const int upperCount = chance(0.9) ? spec.columns + integer(0, 2) : integer(0, spec.columns + 2);
        // The lower curve usually matches the upper count.
        const int lowerCount = chance(0.9) ? upperCount : integer(0, spec.columns + 2);
        connectDriveCurve(index, name::kUpperCurve, heights(upperCount));
        connectDriveCurve(index, name::kLowerCurve, heights(lowerCount));
        // The lid inputs reach past their usual ranges, e.g. closeEye in [-1, 2].
        eyeValue<GxDouble>(index, key::kCloseEye)->value = uniform(-1, 2);
        eyeValue<GxDouble>(index, key::kCloseLine)->value = uniform(-2, 2);
        eyeValue<GxDouble>(index, key::kUpperOuter)->value = uniform(-1, 3);
        eyeValue<GxDouble>(index, key::kLowerOuter)->value = uniform(-1, 3);
        eyeValue<GxDouble>(index, key::kUpperMountSize)->value = uniform(-50, 50);
        eyeValue<GxBoolean>(index, key::kEyeEnvelope)->value = chance(0.9);
        // Rare broken inputs, an empty sphere object or a missing closeLine key, exercise the
        // failure path.
        if (chance(0.05)) eyeValue<GxNurbsSurface>(index, key::kNurbsSphere)->value = MObject();
        if (chance(0.03)) eye(index).erase(key::kCloseLine);
    }

    void randomiseRecord() {
        // Points jitter in x and y only.
        for (Imath::V3d& point : record.points) point += Imath::V3d(uniform(-0.1, 0.1), uniform(-0.1, 0.1), 0.0);
        for (int extra = integer(0, 6); extra > 0; --extra)
            record.points.push_back(Imath::V3d(uniform(-4, 4), uniform(-4, 4), uniform(-4, 4)));
        const int count = static_cast<int>(record.points.size());
        std::vector<std::int32_t> stream;
        for (int value = integer(0, 20); value > 0; --value)
            stream.push_back(integer(-1, count - 1 + (chance(0.02) ? 3 : 0)));
        std::dynamic_pointer_cast<GxInt>(values[key::kSoftRegion])->values = stream;
        // Weights include negative values and values above 1.
        for (float& weight : weights) weight = static_cast<float>(uniform(-0.5, 2.0));
        // Sometimes there are no weights at all.
        if (chance(0.1)) record.weights = nullptr;
        // Rotation, scale and a translation in row 3, Imath's row-vector layout, keep the matrix
        // affine, as the finite-point rule requires.
        Imath::M44d matrix;
        matrix.setEulerAngles(Imath::V3d(uniform(-3, 3), uniform(-3, 3), uniform(-3, 3)));
        matrix.scale(Imath::V3d(uniform(0.5, 2), uniform(0.5, 2), uniform(0.5, 2)));
        matrix[3][0] = uniform(-5, 5);
        matrix[3][1] = uniform(-5, 5);
        matrix[3][2] = uniform(-5, 5);
        record.matrix = matrix;
        record.enabled = chance(0.9);
    }

    void expectOutcome(GxStatus status, int round) {
        // Any status other than kSuccess or kFailure ends the round.
        ASSERT_TRUE(status == kSuccess || status == kFailure) << round;
        ++outcomes[status == kSuccess ? 0 : 1];
        if (status == kFailure) {
            // A failed call must log exactly one error.
            EXPECT_EQ(errors().size(), 1u) << round;
            return;
        }
        // gtest streams the message only on failure, so front() is reached only when the log is
        // not empty.
        EXPECT_TRUE(errors().empty()) << round << ": " << errors().front();
        // The first non-finite coordinate stops the round.
        for (const Imath::V3d& point : record.points)
            ASSERT_TRUE(std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z)) << round;
    }

    // A fixed seed makes every round reproducible.
    std::mt19937 random{20240611u};
    int outcomes[2] = {0, 0};  // calls that succeeded, that failed
};

TEST_F(DeformFuzz, RandomRigsEndInStatusZeroWithFinitePointsOrOneWithItsMessage) {
    for (int round = 0; round < 100; ++round) {
        // Resets the fixture by hand in this order: tear down, fresh node and record, then SetUp
        // on them.
        TearDown();
        node = MyNode();
        record = DeformAttributes();
        SetUp();
        // Zero eyes is a valid rig too.
        const int eyeCount = integer(0, 2);
        for (int eye = 0; eye < eyeCount; ++eye) {
            const runScene::EyeSpec spec = randomEye();
            randomiseEye(addDrivenEye(spec), spec);
        }
        randomiseRecord();
        expectOutcome(run(), round);
        // A second call under the caching gate, sometimes on fewer points.
        gxplatform::clearMessageLog();
        if (chance(0.3) && !record.points.empty())
            record.points.resize(static_cast<std::size_t>(integer(0, static_cast<int>(record.points.size()))));
        expectOutcome(run(), round);
    }
    // The rigs are mostly well-formed: most calls must get through the deform pass.
    EXPECT_GT(outcomes[0], 3 * outcomes[1]) << outcomes[0] << " succeeded, " << outcomes[1] << " failed";
}

}  // namespace
