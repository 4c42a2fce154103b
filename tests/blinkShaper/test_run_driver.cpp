// The run driver: its gates, the base points, the rig set-up and the mended faults of
// rigs that a closed caching gate leaves short.
#include <cmath>
#include <limits>

#include "nodes/blinkShaper/layout/EyeRigSetup.h"
#include "nodes/blinkShaper/layout/LayoutChecks.h"
#include "nodes/blinkShaper/layout/VertexLayoutStream.h"
#include "tests/blinkShaper/test_run_scene.h"
#include "tests/support/LayoutStreamWriter.h"

namespace {

namespace key = blinkShaper::key;

// The helpers write the CACHE_ATTRIBUTES and ENVELOPE values of the test scene. firstError gives
// an empty string when there is no error, so it can be streamed into any assertion.
class RunDriver : public runScene::RunSceneTest {
protected:
    void setCaching(bool on) { std::dynamic_pointer_cast<GxBoolean>(values["CACHE_ATTRIBUTES"])->value = on; }
    void setEnvelope(float envelope) { std::dynamic_pointer_cast<GxFloat>(values["ENVELOPE"])->value = envelope; }
    std::string firstError() const { return errors().empty() ? std::string() : errors().front(); }
};

// 0.00001f, converted to float, is a little below the double 0.00001, so it takes the exit, and
// the next float up does not. Zero exits. NaN fails the comparison and carries on, so it reaches
// the missing mesh and fails.
TEST_F(RunDriver, EnvelopeExit) {
    struct Case {
        const char* name;
        float envelope;
        bool exits;
    };
    const Case cases[] = {
        {"0.00001 as a float lies below the double", 0.00001f, true},
        {"the next float up", std::nextafter(0.00001f, 1.0f), false},
        {"zero", 0.0f, true},
        {"NaN goes on", std::numeric_limits<float>::quiet_NaN(), false},
    };
    for (const Case& row : cases) {
        // firstRun and the SOA buffers are reset for each row, so that row's own run shows what it
        // creates and whether it clears firstRun.
        node.firstRun = true;
        node.soaBuffers.clear();
        setEnvelope(row.envelope);
        // Without a base mesh, a run that goes past the exit fails with one error, which tells the
        // two outcomes apart.
        values.erase(key::kMeshBase);  // reported only past the exit
        EXPECT_EQ(run(), row.exits ? kSuccess : kFailure) << row.name;
        // SOA_POINTS exists whether or not the run exits, so it is created before the envelope
        // check.
        EXPECT_EQ(node.soaBuffers.count("SOA_POINTS"), 1u) << row.name;
        EXPECT_TRUE(node.firstRun) << row.name;
        EXPECT_EQ(errors().size(), row.exits ? 0u : 1u) << row.name;
        // Clearing the log makes each row's error count start at zero.
        gxplatform::clearMessageLog();
    }
}

TEST_F(RunDriver, BasePointsComeThroughTheRecordMatrix) {
    // Record points are moved by the record matrix: (0,0,0) plus the translation (1,2,3) gives
    // (1,2,3).
    record.matrix.setTranslation(Imath::V3d(1.0, 2.0, 3.0));
    record.points = {{0.0, 0.0, 0.0}, {1.0, 1.0, 1.0}};
    ASSERT_EQ(run(), kSuccess);
    EXPECT_EQ(node.basePoints, (std::vector<Imath::V3d>{{1.0, 2.0, 3.0}, {2.0, 3.0, 4.0}}));

    // A connected mesh gives its world-space points, carried through the matrix again.
    Imath::M44d parent;
    parent.setTranslation(Imath::V3d(10.0, 0.0, 0.0));
    // The mesh's world points are (10,0,0), (10,1,0) and (10,0,1) under the parent. Adding the
    // record translation (1,2,3) gives the expected (11,2,3), (11,3,3) and (11,2,4).
    const MObject mesh = gxplatform::createMesh("baseShape", {{0.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}},
                                                gxplatform::createTransform("base", parent));
    std::dynamic_pointer_cast<GxMesh>(values[key::kMeshBase])->value = mesh;
    // Caching is turned off so that this run rebuilds the base points from the mesh.
    setCaching(false);
    ASSERT_EQ(run(), kSuccess);
    EXPECT_EQ(node.basePoints, (std::vector<Imath::V3d>{{11.0, 2.0, 3.0}, {11.0, 3.0, 3.0}, {11.0, 2.0, 4.0}}));

    // Under a closed gate the base points stay.
    setCaching(true);
    // The matrix is reset to identity, yet (11,2,3) remains, so the closed gate did not recompute
    // the base points.
    record.matrix = Imath::M44d();
    ASSERT_EQ(run(), kSuccess);
    EXPECT_EQ(node.basePoints[0], Imath::V3d(11.0, 2.0, 3.0));
}

// With the record disabled its points are left as they are, but the run still clears firstRun and
// computes the keys of rig 0.
TEST_F(RunDriver, DisabledRecordKeepsItsPointsAndStillBuildsTheCaches) {
    addEye(runScene::EyeSpec());
    record.enabled = false;
    const auto before = record.points;
    ASSERT_EQ(run(), kSuccess) << firstError();
    EXPECT_EQ(record.points, before);
    EXPECT_FALSE(node.firstRun);
    EXPECT_TRUE(node.eyeRigs[0].keysComputed);
}

// The three preset rigs are dropped when no eye is given. Four base points keep indexes 0 to 3 in
// range, and this soft-region stream yields one record whose group is {2, 3}.
TEST_F(RunDriver, NoEyesEmptiesTheRigsAndBuildsTheSoftRegions) {
    node.eyeRigs.resize(3);
    record.points.resize(4);
    std::dynamic_pointer_cast<GxInt>(values[key::kSoftRegion])->values = {0, 1, 2, 2, 3, -1, 3};
    ASSERT_EQ(run(), kSuccess);
    EXPECT_TRUE(node.eyeRigs.empty());
    ASSERT_EQ(node.softRegions.size(), 1u);
    EXPECT_EQ(node.softRegions[0].group, (std::vector<int>{2, 3}));
}

TEST_F(RunDriver, FaultOnTheSecondEyeKeepsTheFirstRig) {
    addEye(runScene::EyeSpec());
    addEye(runScene::EyeSpec());
    auto& stream = eyeValue<GxInt>(1, key::kVertices)->values;
    const layoutWriter::Stream outCornerOfOne =
        layoutWriter::section(blinkShaper::LayoutTag::outCorner, blinkShaper::IndexList{0});
    stream.insert(stream.end(), outCornerOfOne.begin(), outCornerOfOne.end());
    EXPECT_EQ(run(), kFailure);
    EXPECT_EQ(errors(), std::vector<std::string>{"blinkShaper1: ASSERT error (./blinkShaper__eyes__run:52): "
                                                 "[outCorner] contains 1 elements, and there should be 2"});
    // firstRun stays set after the fault. Rig 0 is complete, while rig 1 keeps its column count of
    // 2 but has no columns.
    EXPECT_TRUE(node.firstRun);
    ASSERT_EQ(node.eyeRigs.size(), 2u);
    EXPECT_EQ(node.eyeRigs[0].upperColumns.size(), 2u);
    EXPECT_EQ(node.eyeRigs[1].columnCount, 2);
    EXPECT_TRUE(node.eyeRigs[1].upperColumns.empty());
    EXPECT_EQ(node.eyeRigs[1].upperLid.mountSize, 0.5f);
}

// A closed gate skips the curve work, not the fetches before the gate: a movableCurves
// entry that goes missing fails the run although nothing is recomputed.
TEST_F(RunDriver, ClosedGateStillFetchesMovableCurves) {
    addEye(runScene::EyeSpec());
    ASSERT_EQ(run(), kSuccess) << firstError();
    // The first run opens the gate. The second run, under a closed gate, still fetches
    // movableCurves, so the erased entry fails the run.
    eye(0).erase(key::kMovableCurves);
    EXPECT_EQ(run(), kFailure);
    EXPECT_EQ(errors(), std::vector<std::string>{"blinkShaper1: get attributes: cannot find '" +
                                                 std::string(key::kMovableCurves) + "' (GxBoolean) attribute"});
}

// Rigs that a closed gate leaves short: the curve pass skips the eye, or computes a
// laid-out eye whose keys it never computed. Each row runs once with the gate open,
// changes eye 1, and runs again with caching on.
struct ShortRigCase {
    const char* name;
    int eyesAtFirstRun;
    // before runs ahead of the first run, and between runs ahead of the second. keysAfter is the
    // expected keysComputed of rig 1 after the second run.
    void (*before)(runScene::RunSceneTest&);
    void (*between)(runScene::RunSceneTest&);
    bool keysAfter;
    double startLineAfter;  // 7 when the second run does not write it
};

// The using-declarations make addEye and eyeValue public, so the lambdas in the row table can call
// them through a static_cast of the fixture.
class RunShortRig : public RunDriver, public ::testing::WithParamInterface<ShortRigCase> {
public:
    using RunDriver::addEye;
    using RunDriver::eyeValue;
};

// An eye added after the rebuild, and an eye laid out while its envelope was off, both end with no
// computed keys and a start line that stays 7. An eye whose sphere arrives later gets its keys,
// and its start line is written as 0.
const ShortRigCase kShortRigs[] = {
    {"an eye added since the rebuild", 1, [](runScene::RunSceneTest&) {},
     [](runScene::RunSceneTest& t) {
         auto& r = static_cast<RunShortRig&>(t);
         r.addEye(runScene::EyeSpec());
         r.eyeValue<GxBoolean>(1, key::kMovableCurves)->value = true;
     },
     false, 7.0},
    {"an eye laid out with its envelope off", 2,
     [](runScene::RunSceneTest& t) {
         static_cast<RunShortRig&>(t).eyeValue<GxBoolean>(1, key::kEyeEnvelope)->value = false;
     },
     [](runScene::RunSceneTest& t) {
         auto& r = static_cast<RunShortRig&>(t);
         r.eyeValue<GxBoolean>(1, key::kEyeEnvelope)->value = true;
         r.eyeValue<GxBoolean>(1, key::kMovableCurves)->value = true;
     },
     false, 7.0},
    {"an eye whose sphere arrives later", 2,
     [](runScene::RunSceneTest& t) {
         static_cast<RunShortRig&>(t).eyeValue<GxNurbsSurface>(1, key::kNurbsSphere)->value = MObject();
     },
     [](runScene::RunSceneTest& t) {
         static_cast<RunShortRig&>(t).eyeValue<GxNurbsSurface>(1, key::kNurbsSphere)->value =
             gxplatform::findNode("eye1SphereShape");
     },
     true, 0.0},
};

// PrintTo lets gtest print a row by its name.
void PrintTo(const ShortRigCase& row, std::ostream* out) { *out << row.name; }

TEST_P(RunShortRig, CurvePassSkipsOrCompletesTheEye) {
    const ShortRigCase& row = GetParam();
    for (int eye = 0; eye < row.eyesAtFirstRun; ++eye) addEye(runScene::EyeSpec());
    row.before(*this);
    ASSERT_EQ(run(), kSuccess) << firstError();
    row.between(*this);
    // A start line of 7 is written before the second run, so a value the run writes can be told
    // from one it left alone.
    eyeValue<GxDouble>(1, key::kStartLine)->value = 7.0;
    ASSERT_EQ(run(), kSuccess) << firstError();
    EXPECT_TRUE(errors().empty());
    // Eye 1 may have no rig at all, so its index is read only when a second rig exists.
    const bool hasRig = node.eyeRigs.size() > 1;
    EXPECT_EQ(hasRig && node.eyeRigs[1].keysComputed, row.keysAfter);
    EXPECT_NEAR(eyeValue<GxDouble>(1, key::kStartLine)->value, row.startLineAfter, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Rows, RunShortRig, ::testing::ValuesIn(kShortRigs));

TEST(RunRigSetup, RowsAndCornersComeFromTheLayout) {
    // N = 2; the in corner has two between groups (only the first counts) and no centre
    // group, the out corner no groups at all.
    blinkShaper::VertexLayout written;
    written.upInnerLine = {1, 2};
    written.upOuterLine = {3, 4};
    written.upBetweenPoints = {{5}, {6, 7}};
    written.upCenterPoints = {{}, {}};
    written.lowInnerLine = {8, 9};
    written.lowOuterLine = {10, 11};
    written.lowBetweenPoints = {{}, {}};
    written.lowCenterPoints = {{12}, {}};
    written.inCorner = {13, 14};
    written.inBetweenPoints = {{15}, {16}};
    written.outCorner = {17, 18};
    // The layout goes through the stream writer and the parser, so the rig is built from what a
    // real stream yields.
    const blinkShaper::VertexLayout layout = blinkShaper::parseVertexLayout(layoutWriter::writeLayout(written));
    ASSERT_FALSE(blinkShaper::checkLayoutSizes(layout));
    blinkShaper::EyeRig rig;
    // Index i of each row list fills column i. corners[0] takes the two inCorner vertices as its
    // inner and outer vertex, and corners[1] takes the two outCorner vertices.
    blinkShaper::buildEyeRows(rig, layout);
    ASSERT_EQ(rig.upperColumns.size(), 2u);
    ASSERT_EQ(rig.lowerColumns.size(), 2u);
    ASSERT_EQ(rig.corners.size(), 2u);
    EXPECT_EQ(rig.upperColumns[1].innerVertex, 2);
    EXPECT_EQ(rig.upperColumns[1].outerVertex, 4);
    EXPECT_EQ(rig.upperColumns[1].betweenVertices, (std::vector<int>{6, 7}));
    EXPECT_EQ(rig.upperColumns[0].betweenVertices, (std::vector<int>{5}));
    EXPECT_EQ(rig.lowerColumns[0].innerVertex, 8);
    EXPECT_EQ(rig.lowerColumns[1].outerVertex, 11);
    EXPECT_EQ(rig.lowerColumns[0].centerVertices, (std::vector<int>{12}));
    EXPECT_TRUE(rig.lowerColumns[1].centerVertices.empty());
    EXPECT_EQ(rig.corners[0].innerVertex, 13);
    EXPECT_EQ(rig.corners[0].outerVertex, 14);
    EXPECT_EQ(rig.corners[0].betweenVertices, (std::vector<int>{15}));
    // The out corner had no group lists, so corners[1] has no between or centre vertices.
    EXPECT_TRUE(rig.corners[1].betweenVertices.empty());
    EXPECT_TRUE(rig.corners[1].centerVertices.empty());
    EXPECT_EQ(rig.corners[1].outerVertex, 18);
    // Each column's lid points at the lid of its own rig, the upper lid for upper columns and the
    // lower lid for lower ones.
    for (const auto& column : rig.upperColumns) EXPECT_EQ(column.lid, &rig.upperLid);
    for (const auto& column : rig.lowerColumns) EXPECT_EQ(column.lid, &rig.lowerLid);
}

}  // namespace
