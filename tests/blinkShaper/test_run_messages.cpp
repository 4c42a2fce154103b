// Every message of the run up to the deform pass, exactly, one row per situation: the
// fetch messages, every layout size check, the vertex-index faults, the missing
// sphere notice, the curve reader's perror lines with the single curve-read assert, the
// intersector assert and the start-line fault.
#include <gxplatform/MessageLog.h>

#include <cctype>

#include "tests/blinkShaper/test_run_scene.h"
#include "tests/support/ExpectedMessages.h"
#include "tests/support/LayoutStreamWriter.h"
#include "tests/support/RowNames.h"

namespace {

namespace key = blinkShaper::key;
using blinkShaper::IndexGroups;
using blinkShaper::IndexList;
using blinkShaper::LayoutTag;
using Lines = std::vector<std::string>;

// One row of the table. change alters the fixture before the run. status is the expected result.
// The three lists must equal the logged errors, perror lines and infos exactly, in order. perrors
// and infos default to empty, so most rows give only the error.
struct Case {
    const char* name;
    // A plain function pointer, so the captureless lambdas in the table convert to it. The
    // parameter names RunMessages before its definition.
    void (*change)(class RunMessages&);
    GxStatus status;
    Lines errors;
    Lines perrors = {};
    Lines infos = {};
};

// gtest prints a failing row as its name instead of its raw bytes.
void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

// The parameterised fixture. Each instance receives one Case through GetParam.
class RunMessages : public runScene::RunSceneTest, public ::testing::WithParamInterface<Case> {
public:
    // One eye of two columns (six base points, vertices 0 to 5) that runs cleanly.
    void SetUp() override {
        // The base scene must exist before the eye is added, because addEye places eye 0 into it
        // from eyeSpec.
        RunSceneTest::SetUp();
        addEye(eyeSpec);
    }

    // Removing a key makes the run report that it cannot find it.
    void erase(AttributeMap& map, const char* key) { map.erase(key); }
    // A GxString in place of the expected class makes the run report an invalid type.
    void wrongClass(AttributeMap& map, const char* key) { map[key] = std::make_shared<GxString>("wrong"); }
    // Appends a section of the list, which replaces what the valid layout gave it.
    template <class List>
    void appendToLayout(LayoutTag tag, const List& list) {
        // Builds a tagged section and adds it after the valid layout. Since a later section of a
        // tag replaces the earlier one, only that tag's list changes and every other check still
        // sees valid data.
        const layoutWriter::Stream section = layoutWriter::section(tag, list);
        auto& stream = eyeValue<GxInt>(0, key::kVertices)->values;
        stream.insert(stream.end(), section.begin(), section.end());
    }
    // Replaces the whole top-level soft-region stream.
    void setSoftRegion(std::vector<std::int32_t> stream) {
        std::dynamic_pointer_cast<GxInt>(values[key::kSoftRegion])->values = std::move(stream);
    }
    // Disconnects the named curve plug of eye 0.
    void disconnectCurve(const char* name) { gxplatform::disconnect(elementPlug(0, name)); }
    // Reconnects the source curve of eye 0 with one argument changed to 1. The rows using it
    // expect the reader to report a CV count not equal to 6 for this two-column eye.
    void connectLongCurve(runScene::Source source) { connectCurve(eyeSpec, 0, source, MObject(), 1); }
    using RunSceneTest::eye;
    using RunSceneTest::eyeValue;
    using RunSceneTest::record;
    using RunSceneTest::values;
    // Default spec for the one eye, so rows that compute positions use the same geometry the
    // fixture built.
    runScene::EyeSpec eyeSpec;
};

// The node name that begins every expected message.
const char* const kNode = "blinkShaper1";
std::string cannotFind(const char* key, const char* cls) { return expected::cannotFind(kNode, key, cls); }
std::string invalidType(const char* key, const char* cls) { return expected::invalidType(kNode, key, cls); }
// Builds the expected assert text for the run. line is the label that appears in the message, and
// each row gives its own.
std::string runAssert(const char* line, const std::string& text) {
    return expected::assertion(kNode, "./blinkShaper__eyes__run", line, text);
}
// The shared failure text, used both as the assert text of curve-read faults and as the suffix of
// their perror lines.
const std::string kFailureText = expected::failureText();

// Each row changes one thing of the clean setup and lists every message the run must give. The
// per-eye rows follow the run's fetch order, so each row's fault is the first one the run meets.
const Case kCases[] = {
    {"clean run", [](RunMessages&) {}, kSuccess, {}},
    // Host flags and top-level inputs.
    {"DEBUG_MODE missing",
     [](RunMessages& t) { t.erase(t.values, "DEBUG_MODE"); },
     kFailure,
     {cannotFind("DEBUG_MODE", "GxInt")}},
    {"CACHE_ATTRIBUTES mistyped",
     [](RunMessages& t) { t.wrongClass(t.values, "CACHE_ATTRIBUTES"); },
     kFailure,
     {invalidType("CACHE_ATTRIBUTES", "GxBoolean")}},
    {"ENVELOPE missing",
     [](RunMessages& t) { t.erase(t.values, "ENVELOPE"); },
     kFailure,
     {cannotFind("ENVELOPE", "GxFloat")}},
    {"SOA_ENABLED mistyped",
     [](RunMessages& t) { t.wrongClass(t.values, "SOA_ENABLED"); },
     kFailure,
     {invalidType("SOA_ENABLED", "GxBoolean")}},
    {"meshBase mistyped",
     [](RunMessages& t) { t.wrongClass(t.values, key::kMeshBase); },
     kFailure,
     {invalidType(key::kMeshBase, "GxMesh")}},
    {"eyesData missing",
     [](RunMessages& t) { t.erase(t.values, key::kEyesData); },
     kFailure,
     {cannotFind(key::kEyesData, "GxCompound")}},
    {"time of another class",
     [](RunMessages& t) { t.values[key::kTime] = std::make_shared<GxDouble>(); },
     kFailure,
     {invalidType(key::kTime, "GxFloat")}},
    {"softRegion missing",
     [](RunMessages& t) { t.erase(t.values, key::kSoftRegion); },
     kFailure,
     {cannotFind(key::kSoftRegion, "GxInt")}},
    // The layout pass's per-eye values, in fetch order.
    {"eyeEnvelope missing",
     [](RunMessages& t) { t.erase(t.eye(0), key::kEyeEnvelope); },
     kFailure,
     {cannotFind(key::kEyeEnvelope, "GxBoolean")}},
    {"centerEye missing",
     [](RunMessages& t) { t.erase(t.eye(0), key::kCenterEye); },
     kFailure,
     {cannotFind(key::kCenterEye, "GxVector")}},
    {"smoothOuter mistyped",
     [](RunMessages& t) { t.wrongClass(t.eye(0), key::kSmoothOuter); },
     kFailure,
     {invalidType(key::kSmoothOuter, "GxInt")}},
    {"upperMountSize missing",
     [](RunMessages& t) { t.erase(t.eye(0), key::kUpperMountSize); },
     kFailure,
     {cannotFind(key::kUpperMountSize, "GxDouble")}},
    {"lowerMountSize mistyped",
     [](RunMessages& t) { t.wrongClass(t.eye(0), key::kLowerMountSize); },
     kFailure,
     {invalidType(key::kLowerMountSize, "GxDouble")}},
    {"vertices missing",
     [](RunMessages& t) { t.erase(t.eye(0), key::kVertices); },
     kFailure,
     {cannotFind(key::kVertices, "GxInt")}},
    {"overDirectionOffset missing",
     [](RunMessages& t) { t.erase(t.eye(0), key::kOverDirectionOffset); },
     kFailure,
     {cannotFind(key::kOverDirectionOffset, "GxDouble")}},
    // The curve pass's per-eye values.
    {"movableCurves missing",
     [](RunMessages& t) { t.erase(t.eye(0), key::kMovableCurves); },
     kFailure,
     {cannotFind(key::kMovableCurves, "GxBoolean")}},
    // An eye switched off is skipped before movableCurves is fetched, in every pass.
    {"movableCurves missing on an eye switched off",
     [](RunMessages& t) {
         // The eye is switched off before movableCurves is erased. The expected success shows the
         // run skips the eye without fetching the key.
         t.eyeValue<GxBoolean>(0, key::kEyeEnvelope)->value = false;
         t.erase(t.eye(0), key::kMovableCurves);
     },
     kSuccess,
     {}},
    {"nurbsSphere mistyped",
     [](RunMessages& t) { t.wrongClass(t.eye(0), key::kNurbsSphere); },
     kFailure,
     {invalidType(key::kNurbsSphere, "GxNurbsSurface")}},
    {"startLine missing",
     [](RunMessages& t) { t.erase(t.eye(0), key::kStartLine); },
     kFailure,
     {cannotFind(key::kStartLine, "GxDouble")}},
    // Every size check: a later section of a tag replaces the valid one.
    {"empty layout",
     [](RunMessages& t) { t.eyeValue<GxInt>(0, key::kVertices)->values.clear(); },
     kFailure,
     {runAssert("41", "[upInnerLine] contains 0 elements, and there should be -1 (upInnerLine)")}},
    {"upOuterLine",
     [](RunMessages& t) { t.appendToLayout(LayoutTag::upOuterLine, IndexList{0}); },
     kFailure,
     {runAssert("42", "[upOuterLine] contains 1 elements, and there should be 2 (upInnerLine)")}},
    {"upBetweenPoints",
     [](RunMessages& t) { t.appendToLayout(LayoutTag::upBetweenPoints, IndexGroups{}); },
     kFailure,
     {runAssert("43", "[upBetweenPoints] contains 0 elements, and there should be 2 (upInnerLine)")}},
    {"upCenterPoints",
     [](RunMessages& t) { t.appendToLayout(LayoutTag::upCenterPoints, IndexGroups(3)); },
     kFailure,
     {runAssert("44", "[upCenterPoints] contains 3 elements, and there should be 2 (upInnerLine)")}},
    {"lowInnerLine",
     [](RunMessages& t) { t.appendToLayout(LayoutTag::lowInnerLine, IndexList{3}); },
     kFailure,
     {runAssert("45", "[lowInnerLine] contains 1 elements, and there should be 2 (upInnerLine)")}},
    {"lowOuterLine",
     [](RunMessages& t) { t.appendToLayout(LayoutTag::lowOuterLine, IndexList{}); },
     kFailure,
     {runAssert("46", "[lowOuterLine] contains 0 elements, and there should be 2 (upInnerLine)")}},
    {"lowBetweenPoints",
     [](RunMessages& t) { t.appendToLayout(LayoutTag::lowBetweenPoints, IndexGroups(1)); },
     kFailure,
     {runAssert("47", "[lowBetweenPoints] contains 1 elements, and there should be 2 (upInnerLine)")}},
    {"lowCenterPoints",
     [](RunMessages& t) { t.appendToLayout(LayoutTag::lowCenterPoints, IndexGroups{}); },
     kFailure,
     {runAssert("48", "[lowCenterPoints] contains 0 elements, and there should be 2 (upInnerLine)")}},
    {"inCorner",
     [](RunMessages& t) {
         // Three corner entries where the layout check expects two.
         t.appendToLayout(LayoutTag::inCorner, IndexList{1, 1, 1});
     },
     kFailure,
     {runAssert("51", "[inCorner] contains 3 elements, and there should be 2")}},
    {"outCorner",
     [](RunMessages& t) { t.appendToLayout(LayoutTag::outCorner, IndexList{0}); },
     kFailure,
     {runAssert("52", "[outCorner] contains 1 elements, and there should be 2")}},
    // Vertex indices outside the six base points.
    {"layout vertex",
     [](RunMessages& t) {
         // Two entries is the right size, so the size checks pass and only the vertex check fires
         // on 99.
         t.appendToLayout(LayoutTag::upOuterLine, IndexList{0, 99});
     },
     kFailure,
     {runAssert("53", "[upOuterLine] contains vertex 99, and there should be 0 to 5 (basePoints)")}},
    {"soft-region vertex",
     [](RunMessages& t) {
         // This stream names vertex 6, one past the last of the six base points numbered 0 to 5.
         t.setSoftRegion({0, 1, 1, 6});
     },
     kFailure,
     {runAssert("161", "[softRegion] contains vertex 6, and there should be 0 to 5 (basePoints)")}},
    // The sphere and the curves.
    {"null sphere",
     [](RunMessages& t) { t.eyeValue<GxNurbsSurface>(0, key::kNurbsSphere)->value = MObject(); },
     kSuccess,
     {},
     {},
     {"eyesData[0].nurbsSphere is NULL"}},
    {"unconnected curve",
     [](RunMessages& t) { t.disconnectCurve(blinkShaper::name::kOpenEyeCurve); },
     kFailure,
     {runAssert("139", kFailureText)},
     {"blinkShaper1.eyesData[0].openEyeCurve is NULL: " + kFailureText}},
    {"curve with 2N + 3 CVs",
     [](RunMessages& t) { t.connectLongCurve(runScene::kCloseOuter); },
     kFailure,
     {runAssert("139", kFailureText)},
     {"blinkShaper1.eyesData[0].closeOuterCurve the number of CV points is not equal 6: " + kFailureText}},
    {"two faulty curves",
     [](RunMessages& t) {
         // Two faulty curves give two perror lines, in reading order (open outer before over-open
         // outer), but still a single assert, so the reader reports every bad curve before
         // failing.
         t.disconnectCurve(blinkShaper::name::kOverOpenOuterCurve);
         t.connectLongCurve(runScene::kOpenOuter);
     },
     kFailure,
     {runAssert("139", kFailureText)},
     {"blinkShaper1.eyesData[0].openOuterCurve the number of CV points is not equal 6: " + kFailureText,
      "blinkShaper1.eyesData[0].overOpenOuterCurve is NULL: " + kFailureText}},
    {"open base curve unread without movableCurves",
     [](RunMessages& t) { t.disconnectCurve(blinkShaper::name::kOpenEyeBaseCurve); },
     kSuccess,
     {}},
    {"open base curve read with movableCurves",
     [](RunMessages& t) {
         // Unlike the row above, movableCurves on makes the run read the open base curve, so
         // disconnecting it now fails.
         t.eyeValue<GxBoolean>(0, key::kMovableCurves)->value = true;
         t.disconnectCurve(blinkShaper::name::kOpenEyeBaseCurve);
     },
     kFailure,
     {runAssert("139", kFailureText)},
     {"blinkShaper1.eyesData[0].openEyeBaseCurve is NULL: " + kFailureText}},
    {"sphere value that is no surface",
     [](RunMessages& t) {
         // A transform instead of a surface object lets the curve reads pass but makes intersector
         // creation fail.
         t.eyeValue<GxNurbsSurface>(0, key::kNurbsSphere)->value = gxplatform::createTransform("notASphere", {});
     },
     kFailure,
     {runAssert("150", "MNurbsIntersector::create FAILED\n")}},
    // Both base points of the middle column on the upper open line: the upper lid's open
    // base then lies on the closed key, and no start line exists.
    {"upper open base on the closed line",
     [](RunMessages& t) {
         // The chained assignment gives both record points the identical open-line point.
         t.record.points[2] = t.record.points[4] = runScene::placePoint(t.eyeSpec, runScene::kOpen, 2);
     },
     kFailure,
     {runAssert("151", "eyesData[0].startLine cannot be computed: the upper lid's open base lies on its closed line")}},
    // An overDirectionOffset too large for a float: both lids' over directions are then
    // no number.
    {"overDirectionOffset beyond a float",
     [](RunMessages& t) { t.eyeValue<GxDouble>(0, key::kOverDirectionOffset)->value = 1e39; },
     kFailure,
     {runAssert("151", "eyesData[0].startLine cannot be computed: the lid keys give no finite value")}},
};

// Applies the row's change, runs once, and compares the status and all three message lists
// exactly.
TEST_P(RunMessages, ShowsExactlyItsMessages) {
    GetParam().change(*this);
    EXPECT_EQ(run(), GetParam().status);
    EXPECT_EQ(errors(), GetParam().errors);
    EXPECT_EQ(gxplatform::loggedTexts("perror"), GetParam().perrors);
    EXPECT_EQ(infos(), GetParam().infos);
    // firstRun stays set after a failed run and is cleared only by a successful one.
    EXPECT_EQ(node.firstRun, GetParam().status != kSuccess);
}

// RowName names each instance after its row.
INSTANTIATE_TEST_SUITE_P(Rows, RunMessages, ::testing::ValuesIn(kCases), RowName());

}  // namespace
