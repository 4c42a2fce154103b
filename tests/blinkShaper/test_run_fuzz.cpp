// Seeded random streams and rigs: the two stream parsers and the whole run must end
// cleanly, never crash or read outside a buffer (the sanitizer build checks that).
// A run ends with status 0 and no error, or with status 1 after exactly one error.
#include <gxplatform/MessageLog.h>

#include <limits>
#include <random>

#include "nodes/blinkShaper/layout/EyeRigSetup.h"
#include "nodes/blinkShaper/layout/LayoutChecks.h"
#include "nodes/blinkShaper/layout/VertexLayoutStream.h"
#include "nodes/blinkShaper/softRegions/SoftRegionBuild.h"
#include "nodes/blinkShaper/softRegions/SoftRegionStream.h"
#include "tests/blinkShaper/test_run_scene.h"

namespace {

namespace key = blinkShaper::key;
namespace name = blinkShaper::name;

// Wraps one seeded 64-bit Mersenne Twister. Every draw moves the same engine, so a fixed seed and
// a fixed order of calls give the same streams, eyes and damage on every run.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : random_(seed) {}
    // Returns a value from 0 to count - 1 inclusive. A count of zero would make the upper bound
    // wrap to the largest size_t, so every caller passes a positive count, for example by checking
    // for an empty map first.
    std::size_t pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_); }
    // True with probability 1 / inverse. For example, chance(4) is true about once in four draws.
    bool chance(std::size_t inverse) { return pick(inverse) == 0; }
    // A uniform double in [low, high).
    double between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }

    // One draw in four takes a value from the table of boundary values. Otherwise pick(16) gives 0
    // to 15, and subtracting 1 makes it -1 to 14, so small indices and counts around the valid
    // range come up often.
    std::int32_t anyValue() {
        static const std::int32_t specials[] = {-1,
                                                -2,
                                                0,
                                                1,
                                                2,
                                                13,
                                                14,
                                                std::numeric_limits<std::int32_t>::max(),
                                                std::numeric_limits<std::int32_t>::min(),
                                                1000000};
        return chance(4) ? specials[pick(std::size(specials))] : static_cast<std::int32_t>(pick(16)) - 1;
    }

    // The length is drawn from 0 to longest inclusive, so empty streams are produced too. For
    // example, longest 48 allows 49 different lengths.
    std::vector<std::int32_t> anyStream(std::size_t longest) {
        std::vector<std::int32_t> stream(pick(longest + 1));
        for (auto& value : stream) value = anyValue();
        return stream;
    }

private:
    // The single engine state shared by every member function.
    std::mt19937_64 random_;
};

// A scene of its own for each case.
class FuzzWorld : public runScene::RunSceneTest {
public:
    // The empty TestBody only satisfies the pure virtual of the gtest base. Each round builds a
    // FuzzWorld as a plain object and calls SetUp and TearDown by hand. The using declarations
    // lift the scene helpers to public so the free functions below can reach them.
    void TestBody() override {}
    using RunSceneTest::addEye;
    using RunSceneTest::elementPlug;
    using RunSceneTest::eye;
    using RunSceneTest::eyes;
    using RunSceneTest::eyeValue;
    using RunSceneTest::node;
    using RunSceneTest::record;
    using RunSceneTest::run;
    using RunSceneTest::SetUp;
    using RunSceneTest::TearDown;
    using RunSceneTest::values;
};

// Draws a random eye: 1 to 3 columns, a centre inside the cube from -3 to 3, a radius from 0.5 to
// 2, and random lid offsets, shift and layout form.
runScene::EyeSpec anyEye(Dice& dice) {
    runScene::EyeSpec eye;
    eye.columns = 1 + static_cast<int>(dice.pick(3));
    eye.center = Imath::V3d(dice.between(-3, 3), dice.between(-3, 3), dice.between(-3, 3));
    eye.radius = dice.between(0.5, 2.0);
    eye.movableCurves = dice.chance(2);
    eye.overDirectionOffset = dice.between(-5, 5);
    for (runScene::LidOffsets* lid : {&eye.upper, &eye.lower}) {
        // One lid in eight gets a base of exactly 0.0, and one in eight gets open equal to base.
        // This reaches the coinciding-line cases that random doubles would almost never hit.
        lid->base = dice.chance(8) ? 0.0 : dice.between(0.0, 0.3);
        lid->open = dice.chance(8) ? lid->base : dice.between(0.0, 0.8);
        lid->openBase = dice.between(0.0, 0.8);
        lid->overOpen = dice.between(0.0, 0.9);
    }
    eye.overOpenShiftV = dice.between(-0.3, 0.3);
    // Half the eyes use each of the two layout forms.
    eye.layout = dice.chance(2) ? runScene::PlaceLayout::kOwnLists : runScene::PlaceLayout::kOneVertex;
    return eye;
}

// The value of class T under `key`, or null once an earlier damage has erased the entry
// or replaced it with a value of another class.
template <class T>
std::shared_ptr<T> valueIn(AttributeMap& map, const char* key) {
    // The lookup never inserts. dynamic_pointer_cast gives null when the entry holds another
    // class, so damage can run after earlier damage without checking first.
    const auto found = map.find(key);
    return found == map.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
}

// Damages one thing of the world, or nothing.
void damage(FuzzWorld& w, Dice& dice) {
    const int eyeCount = static_cast<int>(w.eyes().size());
    // With no eyes the index is -1 and eyeMap is null, so every per-eye case below does nothing.
    const int eye = eyeCount ? static_cast<int>(dice.pick(static_cast<std::size_t>(eyeCount))) : -1;
    AttributeMap* eyeMap = eye >= 0 ? &w.eye(eye) : nullptr;
    // pick(10) gives 0 to 9. Cases 0 to 8 each damage one thing, and 9 falls to default, so one
    // damage in ten leaves the world intact.
    switch (dice.pick(10)) {
        // Replaces the eye's whole vertex layout stream with up to 30 random values.
        case 0:
            if (eyeMap)
                if (auto stream = valueIn<GxInt>(*eyeMap, key::kVertices)) stream->values = dice.anyStream(30);
            break;
        // Keeps the valid stream and appends up to 8 random values, which adds trailing sections
        // or a cut-off tail.
        case 1:
            if (eyeMap)
                if (auto stream = valueIn<GxInt>(*eyeMap, key::kVertices))
                    for (std::int32_t value : dice.anyStream(8)) stream->values.push_back(value);
            break;
        case 2:
            if (auto stream = valueIn<GxInt>(w.values, key::kSoftRegion)) stream->values = dice.anyStream(20);
            break;
        // Chooses the eye's map half the time when an eye exists, otherwise the top-level values.
        // It then either erases one random entry or replaces it with a GxString of the wrong
        // class.
        case 3: {
            AttributeMap& map = eye >= 0 && dice.chance(2) ? w.eye(eye) : w.values;
            // Guards pick, which needs a positive count.
            if (map.empty()) break;
            auto entry = std::next(map.begin(), static_cast<std::ptrdiff_t>(dice.pick(map.size())));
            if (dice.chance(2))
                map.erase(entry);
            else
                entry->second = std::make_shared<GxString>("wrong");
            break;
        }
        // Disconnects one of three curve plugs of the chosen eye.
        case 4:
            if (eye >= 0) {
                const char* curves[] = {name::kOpenEyeCurve, name::kCloseOuterCurve, name::kOpenEyeBaseCurve};
                gxplatform::disconnect(w.elementPlug(eye, curves[dice.pick(3)]));
            }
            break;
        case 5:
            if (eyeMap)
                if (auto sphere = valueIn<GxNurbsSurface>(*eyeMap, key::kNurbsSphere)) sphere->value = MObject();
            break;
        // Each matrix entry becomes exactly zero one time in three, so zero rows and a zero matrix
        // also come up.
        case 6:
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 4; ++c) w.record.matrix[r][c] = dice.chance(3) ? 0.0 : dice.between(-2, 2);
            break;
        case 7:
            // The new size is 0 to size + 2, so the point list can be emptied, shrunk or grown by
            // up to two.
            w.record.points.resize(dice.pick(w.record.points.size() + 3));
            break;
        case 8:
            // Switches the eye off.
            if (eyeMap)
                if (auto envelope = valueIn<GxBoolean>(*eyeMap, key::kEyeEnvelope)) envelope->value = false;
            break;
        default:
            break;
    }
}

// Running totals over all rounds, used by the final checks.
struct Outcomes {
    int failed = 0;
    int computedEyes = 0;  // eyes whose keys a successful run computed
};

// A successful run must have logged no error. Any other result must be exactly kFailure with
// exactly one error. gtest builds the streamed text only when a check fails, so front() is reached
// only with a non-empty list. Clearing the log keeps one run's messages out of the next check.
void expectCleanEnd(GxStatus status, const char* when) {
    const auto errors = gxplatform::loggedTexts("error");
    if (status == kSuccess) {
        EXPECT_TRUE(errors.empty()) << when << ": " << errors.front();
    } else {
        EXPECT_EQ(status, kFailure) << when;
        EXPECT_EQ(errors.size(), 1u) << when;
    }
    gxplatform::clearMessageLog();
}

// 5000 rounds, each with a stream of up to 48 values and 0 to 19 base points.
TEST(RunFuzz, StreamParsersStayInsideTheirStreams) {
    Dice dice(20260915);
    for (int round = 0; round < 5000; ++round) {
        const auto stream = dice.anyStream(48);
        const std::size_t basePoints = dice.pick(20);
        const blinkShaper::VertexLayout layout = blinkShaper::parseVertexLayout(stream);
        // Rows are built only when both layout checks report nothing. Then every upper column's
        // inner and between vertices must lie below basePoints. The cast to size_t turns a
        // negative index into a huge one, so it fails the check too.
        if (!blinkShaper::checkLayoutSizes(layout) && !blinkShaper::checkLayoutVertices(layout, basePoints)) {
            blinkShaper::EyeRig rig;
            blinkShaper::buildEyeRows(rig, layout);
            for (const auto& column : rig.upperColumns) {
                EXPECT_LT(static_cast<std::size_t>(column.innerVertex), basePoints);
                for (int v : column.betweenVertices) EXPECT_LT(static_cast<std::size_t>(v), basePoints);
            }
        }
        // The soft-region parser reads the same stream whether or not the layout checks passed.
        const auto entries = blinkShaper::parseSoftRegionStream(stream);
        for (const auto& entry : entries) EXPECT_NE(entry.group.size(), 0u);
        // Records are built only after the vertex check passes, and there must be one record per
        // entry.
        if (!blinkShaper::checkSoftRegionVertices(entries, basePoints)) {
            const std::vector<Imath::V3d> points(basePoints, Imath::V3d(1.0, 2.0, 3.0));
            EXPECT_EQ(blinkShaper::buildSoftRegionRecords(entries, points).size(), entries.size());
        }
    }
}

// 200 rounds, each in a fresh world built and torn down by hand.
TEST(RunFuzz, RandomRigsEndCleanly) {
    Dice dice(77031);
    Outcomes outcomes;
    for (int round = 0; round < 200; ++round) {
        FuzzWorld w;
        w.SetUp();
        // Draws 0 to 2 eyes, so a world without eyes is covered too.
        const std::size_t eyeCount = dice.pick(3);
        for (std::size_t e = 0; e < eyeCount; ++e) w.addEye(anyEye(dice));
        w.record.enabled = dice.chance(2);
        // This cast runs before any damage, while the entry still holds a GxBoolean. Caching on
        // half the time lets the second run take the closed-gate path.
        std::dynamic_pointer_cast<GxBoolean>(w.values["CACHE_ATTRIBUTES"])->value = dice.chance(2);
        for (int d = 0, count = static_cast<int>(dice.pick(3)); d < count; ++d) damage(w, dice);
        // Each run's log is checked and cleared on its own.
        expectCleanEnd(w.run(), "first run");
        // Again, perhaps with another eye and more damage, perhaps under a closed gate.
        if (dice.chance(3)) w.addEye(anyEye(dice));
        if (dice.chance(2)) damage(w, dice);
        const GxStatus status = w.run();
        expectCleanEnd(status, "second run");
        // Only the second run counts toward the totals.
        outcomes.failed += status != kSuccess;
        // An eye counts only when the run succeeded and that rig's keys were computed.
        for (const auto& rig : w.node.eyeRigs) outcomes.computedEyes += status == kSuccess && rig.keysComputed;
        w.TearDown();
    }
    // The dice reach both ends: faults, and eyes computed all the way to their start line.
    EXPECT_GT(outcomes.failed, 20);
    EXPECT_GT(outcomes.computedEyes, 20);
}

}  // namespace
