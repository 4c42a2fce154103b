// Every message of the deform pass, exactly, one row per situation; each row runs once
// to fill the caches and then again, changed, with the caching gate closed.
#include <gxplatform/MessageLog.h>
#include <maya/MStatus.h>

#include <cctype>

#include "tests/blinkShaper/DeformRunScene.h"
#include "tests/support/ExpectedMessages.h"
#include "tests/support/RowNames.h"

namespace {

namespace key = blinkShaper::key;
namespace name = blinkShaper::name;
using Lines = std::vector<std::string>;

// One row: a change made between the two runs, the status the second run must return, and the
// exact error, perror and info lines it must log; perrors and infos default to empty, so most rows
// list only their errors.
struct Case {
    const char* name;
    // The change gets the fixture after its points are reset to the rest points, so it edits the
    // scene that the second run then reads.
    void (*change)(class DeformMessages&);
    GxStatus status;
    Lines errors;
    Lines perrors = {};
    Lines infos = {};
};

class DeformMessages : public deformScene::DeformSceneTest, public ::testing::WithParamInterface<Case> {
public:
    // One eye of two columns (vertices 0 to 5) and a soft region that follows the upper
    // lid's column 0: anchor A is that column's lid vertex, anchor B and the group two
    // further points.
    static constexpr int kAnchorB = 6;
    // The eye's vertices run from 0 to 5, so the two points pushed in SetUp land at 6 (anchor B)
    // and 7 (the group vertex).
    static constexpr int kGroupVertex = 7;

    void SetUp() override {
        DeformSceneTest::SetUp();
        addDrivenEye(runScene::EyeSpec{});
        record.points.push_back(Imath::V3d(0.0, 2.0, 1.0));
        record.points.push_back(Imath::V3d(0.0, 2.5, 1.0));
        // The 2 is the eye's column count, so this is the inner vertex of the upper lid's column
        // 0, which serves as anchor A.
        const int lidVertex = placeVertices(0, blinkShaper::upperPlace(2, 0)).inner;
        std::dynamic_pointer_cast<GxInt>(values[key::kSoftRegion])->values = {lidVertex, kAnchorB, 1, kGroupVertex};
        // Taken after the pushes, so rest holds all 8 points, anchor B and the group vertex
        // included.
        rest = record.points;
    }

    // Each helper breaks one thing of eye 0: erase drops an entry, wrongClass swaps in a GxString
    // so the fetch meets the wrong type, and disconnect cuts a drive-curve plug.
    void erase(const char* entry) { eye(0).erase(entry); }
    void wrongClass(const char* entry) { eye(0)[entry] = std::make_shared<GxString>("wrong"); }
    void disconnect(const char* curve) { gxplatform::disconnect(elementPlug(0, curve)); }

    using DeformSceneTest::connectDriveCurve;
    using DeformSceneTest::eyeValue;
    using DeformSceneTest::record;

    std::vector<Imath::V3d> rest;
};

const char* const kNode = "blinkShaper1";
std::string cannotFind(const char* entry, const char* cls) { return expected::cannotFind(kNode, entry, cls); }
std::string invalidType(const char* entry, const char* cls) { return expected::invalidType(kNode, entry, cls); }
std::string deformAssert(const char* line, const std::string& text) {
    return expected::assertion(kNode, "./blinkShaper__eyes__deform", line, text);
}
const std::string kFailureText = expected::failureText();
const std::string kMismatch =
    "eyesData[0].upperCurve and eyesData[0].lowerCurve have different number of points: " + kFailureText;

// Rows that break a per-eye value fail at the first bad fetch with a single error; the skipped-eye
// rows succeed and at most log an info.
const Case kCases[] = {
    {"clean run", [](DeformMessages&) {}, kSuccess, {}},
    // The per-eye values, in fetch order.
    {"eyeEnvelope missing",
     [](DeformMessages& t) { t.erase(key::kEyeEnvelope); },
     kFailure,
     {cannotFind(key::kEyeEnvelope, "GxBoolean")}},
    {"nurbsSphere mistyped",
     [](DeformMessages& t) { t.wrongClass(key::kNurbsSphere); },
     kFailure,
     {invalidType(key::kNurbsSphere, "GxNurbsSurface")}},
    {"upperOuter missing",
     [](DeformMessages& t) { t.erase(key::kUpperOuter); },
     kFailure,
     {cannotFind(key::kUpperOuter, "GxDouble")}},
    {"lowerOuter mistyped",
     [](DeformMessages& t) { t.wrongClass(key::kLowerOuter); },
     kFailure,
     {invalidType(key::kLowerOuter, "GxDouble")}},
    {"closeEye missing",
     [](DeformMessages& t) { t.erase(key::kCloseEye); },
     kFailure,
     {cannotFind(key::kCloseEye, "GxDouble")}},
    {"closeLine mistyped",
     [](DeformMessages& t) { t.wrongClass(key::kCloseLine); },
     kFailure,
     {invalidType(key::kCloseLine, "GxDouble")}},
    {"smoothOuter missing",
     [](DeformMessages& t) { t.erase(key::kSmoothOuter); },
     kFailure,
     {cannotFind(key::kSmoothOuter, "GxInt")}},
    {"smoothOuter mistyped",
     [](DeformMessages& t) { t.wrongClass(key::kSmoothOuter); },
     kFailure,
     {invalidType(key::kSmoothOuter, "GxInt")}},
    // Skipped eyes.
    {"eyeEnvelope off",
     [](DeformMessages& t) { t.eyeValue<GxBoolean>(0, key::kEyeEnvelope)->value = false; },
     kSuccess,
     {}},
    {"null sphere",
     [](DeformMessages& t) { t.eyeValue<GxNurbsSurface>(0, key::kNurbsSphere)->value = MObject(); },
     kSuccess,
     {},
     {},
     {"eyesData[0].nurbsSphere is NULL"}},
    // The drive curves.
    {"upper drive curve unconnected",
     [](DeformMessages& t) { t.disconnect(name::kUpperCurve); },
     kFailure,
     {deformAssert("34", kFailureText)},
     {"blinkShaper1.eyesData[0].upperCurve is NULL: " + kFailureText, kMismatch}},
    {"both drive curves unconnected",
     [](DeformMessages& t) {
         // With both curves cut, two NULL perrors are logged and no mismatch line, unlike the
         // upper-only row, which also logs kMismatch.
         t.disconnect(name::kUpperCurve);
         t.disconnect(name::kLowerCurve);
     },
     kFailure,
     {deformAssert("34", kFailureText)},
     {"blinkShaper1.eyesData[0].upperCurve is NULL: " + kFailureText,
      "blinkShaper1.eyesData[0].lowerCurve is NULL: " + kFailureText}},
    {"drive curves of 3 and 2 CVs",
     [](DeformMessages& t) {
         // Only the upper curve is replaced, so 3 upper CVs meet the fixture's 2 lower CVs and the
         // counts differ.
         t.connectDriveCurve(0, name::kUpperCurve, {1, 1, 1});
     },
     kFailure,
     {deformAssert("34", kFailureText)},
     {kMismatch}},
    {"drive curves of 1 CV for 2 columns",
     [](DeformMessages& t) {
         // Both curves have 1 CV, so the counts agree, but there are fewer than the 2 that two
         // columns need.
         t.connectDriveCurve(0, name::kUpperCurve, {1});
         t.connectDriveCurve(0, name::kLowerCurve, {-1});
     },
     kFailure,
     {deformAssert("34", kFailureText)},
     {"eyesData[0].upperCurve and eyesData[0].lowerCurve have 1 points, and there should be at least 2: " +
      kFailureText}},
    {"drive curves longer than the lids",
     [](DeformMessages& t) {
         // Curves with more CVs than columns are accepted and log nothing.
         t.connectDriveCurve(0, name::kUpperCurve, {1, 1, 5});
         t.connectDriveCurve(0, name::kLowerCurve, {-1, -1, 5});
     },
     kSuccess,
     {}},
    // Points fewer than the cached indices need: nothing is written.
    {"points short of the lids",
     [](DeformMessages& t) { t.record.points.resize(4); },
     kFailure,
     {deformAssert("28", "[lowInnerLine] contains vertex 4, and there should be 0 to 3 (points)")}},
    {"points short of the soft region",
     [](DeformMessages& t) { t.record.points.resize(7); },
     kFailure,
     {deformAssert("28", "[softRegion] contains vertex 7, and there should be 0 to 6 (points)")}},
};

// A failing call writes no point: it is passed the rest points, which the clean run
// moves everywhere but at the soft region's anchor B, so a write before the fault shows.
TEST_P(DeformMessages, ShowsExactlyItsMessages) {
    // The first run must succeed cleanly to fill the caches that the second, changed run then
    // leans on.
    ASSERT_EQ(run(), kSuccess);
    ASSERT_TRUE(errors().empty()) << errors().front();
    for (int v = 0; v < static_cast<int>(rest.size()); ++v) {
        if (v == kAnchorB) continue;
        ASSERT_NE(record.points[v], rest[v]) << "vertex " << v;
    }
    gxplatform::clearMessageLog();
    // The points are reset before the change, so the rows that resize shrink the rest points and
    // not the moved ones.
    record.points = rest;
    GetParam().change(*this);
    // Snapshot after the change, since a resizing row alters the passed points, and a failing run
    // must return them exactly as passed.
    const std::vector<Imath::V3d> passed = record.points;
    EXPECT_EQ(run(), GetParam().status);
    EXPECT_EQ(errors(), GetParam().errors);
    EXPECT_EQ(gxplatform::loggedTexts("perror"), GetParam().perrors);
    EXPECT_EQ(infos(), GetParam().infos);
    if (GetParam().status == kFailure) {
        EXPECT_EQ(record.points, passed);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, DeformMessages, ::testing::ValuesIn(kCases), RowName());

}  // namespace
