// The deform pass through run: the `enabled` gate, the open pose on the open keys, and
// a closed eye bringing both lids of every column together.
#include <gxplatform/MessageLog.h>
#include <maya/MStatus.h>

#include <cctype>
#include <cmath>

#include "nodes/blinkShaper/layout/ContourPlaces.h"
#include "tests/blinkShaper/DeformRunScene.h"
#include "tests/support/RowNames.h"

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
    int upperPlace(int column) const { return blinkShaper::upperPlace(spec.columns, column); }
    int lowerPlace(int column) const { return blinkShaper::lowerPlace(spec.columns, column); }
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

// The index check before anything is written covers the eyes that this call moves and
// the soft regions, nothing else: a cached rig of an eye that is switched off, or whose
// sphere is now null, is not checked until the eye is moved again.
struct IndexCheckCase {
    const char* name;
    void (*change)(deformScene::DeformSceneTest&);  // eye 1, before the short call
    GxStatus status;
    std::vector<std::string> errors;
    std::vector<std::string> infos;
};

void PrintTo(const IndexCheckCase& row, std::ostream* out) { *out << row.name; }

class DeformIndexCheck : public DeformRun, public ::testing::WithParamInterface<IndexCheckCase> {
public:
    using DeformRun::eyeValue;
};

const std::string kDeformIndexFault =
    "blinkShaper1: ASSERT error (./blinkShaper__eyes__deform:28): [upInnerLine] contains vertex 11, and there "
    "should be 0 to 7 (points)";

const IndexCheckCase kIndexCheckCases[] = {
    {"eye 1 still moved", [](deformScene::DeformSceneTest&) {}, kFailure, {kDeformIndexFault}, {}},
    {"eye 1 switched off",
     [](deformScene::DeformSceneTest& t) {
         static_cast<DeformIndexCheck&>(t).eyeValue<GxBoolean>(1, key::kEyeEnvelope)->value = false;
     },
     kSuccess,
     {},
     {}},
    {"eye 1's sphere now null",
     [](deformScene::DeformSceneTest& t) {
         static_cast<DeformIndexCheck&>(t).eyeValue<GxNurbsSurface>(1, key::kNurbsSphere)->value = MObject();
     },
     kSuccess,
     {},
     {"eyesData[1].nurbsSphere is NULL"}},
};

// The short calls are passed the first eye's rest points, which its closed pose moves
// every one of, so a write before the fault shows.
TEST_P(DeformIndexCheck, CoversOnlyTheEyesThisCallMoves) {
    const IndexCheckCase& row = GetParam();
    addDrivenEye(spec);
    const std::vector<Imath::V3d> shortPoints = record.points;
    addDrivenEye(spec);
    setBlink(1.0, 0.0);
    ASSERT_EQ(run(), kSuccess);
    for (std::size_t v = 0; v < shortPoints.size(); ++v) ASSERT_NE(record.points[v], shortPoints[v]) << "vertex " << v;
    // Caching on: the rigs stay while the record shrinks to the first eye's points.
    row.change(*this);
    record.points = shortPoints;
    gxplatform::clearMessageLog();
    EXPECT_EQ(run(), row.status);
    EXPECT_EQ(errors(), row.errors);
    EXPECT_EQ(infos(), row.infos);
    if (row.status == kFailure) {
        EXPECT_EQ(record.points, shortPoints);
        return;
    }
    // Eye 0 was moved: its upper and lower inner points met.
    EXPECT_LT((world(upperVertex(0)) - world(lowerVertex(0))).length(), 1e-9);
    // Eye 1 in use again, with its cached rig still beyond the points: now it is checked.
    eyeValue<GxBoolean>(1, key::kEyeEnvelope)->value = true;
    eyeValue<GxNurbsSurface>(1, key::kNurbsSphere)->value = gxplatform::findNode("eye1SphereShape");
    record.points = shortPoints;
    gxplatform::clearMessageLog();
    EXPECT_EQ(run(), kFailure);
    EXPECT_EQ(errors(), std::vector<std::string>{kDeformIndexFault});
    EXPECT_EQ(record.points, shortPoints);
}

INSTANTIATE_TEST_SUITE_P(Rows, DeformIndexCheck, ::testing::ValuesIn(kIndexCheckCases), RowName());

// Under a closed caching gate an eye that was laid out while its sphere was missing has
// no keys; once its sphere is there the curve pass computes it, and only then is it moved.
TEST_F(DeformRun, EyeWhoseSphereArrivesUnderAClosedGate) {
    addDrivenEye(spec);
    const std::size_t eye1 = record.points.size();  // eye 1's vertices follow eye 0's
    addDrivenEye(spec);
    const MObject sphere = eyeValue<GxNurbsSurface>(1, key::kNurbsSphere)->value;
    eyeValue<GxNurbsSurface>(1, key::kNurbsSphere)->value = MObject();
    const std::vector<Imath::V3d> rest = record.points;

    // 1: the rebuild; both the curve pass and the deform pass skip eye 1 with the notice.
    ASSERT_EQ(run(), kSuccess);
    EXPECT_EQ(infos(), std::vector<std::string>(2, "eyesData[1].nurbsSphere is NULL"));
    EXPECT_FALSE(node.eyeRigs[1].keysComputed);
    EXPECT_EQ(eyeValue<GxDouble>(1, key::kStartLine)->value, 99.0);
    for (std::size_t v = eye1; v < rest.size(); ++v) EXPECT_EQ(record.points[v], rest[v]) << "vertex " << v;

    // 2: the sphere is there, the gate closed: eye 1's keys, start line and lids follow.
    eyeValue<GxNurbsSurface>(1, key::kNurbsSphere)->value = sphere;
    record.points = rest;
    gxplatform::clearMessageLog();
    ASSERT_EQ(run(), kSuccess);
    EXPECT_TRUE(infos().empty());
    EXPECT_TRUE(node.eyeRigs[1].keysComputed);
    EXPECT_NE(eyeValue<GxDouble>(1, key::kStartLine)->value, 99.0);
    for (int k = 0; k < spec.columns; ++k) {
        const Imath::V3d open = runScene::placePoint(spec, runScene::kOpen, upperPlace(k));
        EXPECT_LT((world(placeVertices(1, upperPlace(k)).inner) - open).length(), 1e-6) << "column " << k;
    }

    // 3: nothing to compute again: the start line output is left as the host holds it.
    eyeValue<GxDouble>(1, key::kStartLine)->value = 7.0;
    gxplatform::clearMessageLog();
    ASSERT_EQ(run(), kSuccess);
    EXPECT_TRUE(infos().empty());
    EXPECT_EQ(eyeValue<GxDouble>(1, key::kStartLine)->value, 7.0);
}

// The soft-region records are cached with the rest: a changed stream counts only when
// the gate next opens.
TEST_F(DeformRun, ChangedSoftRegionStreamWaitsForTheGate) {
    addDrivenEye(spec);
    setBlink(1.0, 0.0);
    // Anchor A on the upper lid's column 1 (it moves), anchor B and the group off the eye.
    const int anchorB = static_cast<int>(record.points.size());
    record.points.push_back(Imath::V3d(0.5, 1.5, 2.0));
    record.points.push_back(Imath::V3d(0.8, 1.0, 2.5));
    record.points.push_back(Imath::V3d(0.2, 1.2, 2.7));
    auto& stream = std::dynamic_pointer_cast<GxInt>(values[key::kSoftRegion])->values;
    stream = {upperVertex(1), anchorB, 1, anchorB + 1};
    const std::vector<Imath::V3d> rest = record.points;
    ASSERT_EQ(run(), kSuccess);
    const std::vector<Imath::V3d> first = record.points;
    ASSERT_NE(first[anchorB + 1], rest[anchorB + 1]);

    stream = {upperVertex(1), anchorB, 1, anchorB + 2};
    record.points = rest;
    ASSERT_EQ(run(), kSuccess);
    EXPECT_EQ(record.points, first);

    std::dynamic_pointer_cast<GxBoolean>(values["CACHE_ATTRIBUTES"])->value = false;
    record.points = rest;
    ASSERT_EQ(run(), kSuccess);
    EXPECT_EQ(record.points[anchorB + 1], rest[anchorB + 1]);
    EXPECT_NE(record.points[anchorB + 2], rest[anchorB + 2]);
}

// A singular deformer matrix has the identity as its inverse: the deform pass writes its
// world-space points as they are.
TEST_F(DeformRun, SingularMatrixWritesWorldPoints) {
    spec.center = Imath::V3d(0.0, 0.0, 0.0);
    addDrivenEye(spec);
    Imath::M44d flatten;
    flatten[2][2] = 0.0;  // z to 0: no inverse
    record.matrix = flatten;
    ASSERT_EQ(run(), kSuccess);
    for (int k = 0; k < spec.columns; ++k) {
        const Imath::V3d upper = runScene::placePoint(spec, runScene::kOpen, upperPlace(k));
        const Imath::V3d lower = runScene::placePoint(spec, runScene::kOpen, lowerPlace(k));
        EXPECT_LT((record.points[upperVertex(k)] - upper).length(), 1e-6) << "column " << k;
        EXPECT_LT((record.points[lowerVertex(k)] - lower).length(), 1e-6) << "column " << k;
    }
}

// A drive-curve fault names its own eye; the eyes before it are already moved.
TEST_F(DeformRun, DriveCurveMismatchNamesItsEye) {
    addDrivenEye(spec);
    const std::size_t eye1 = record.points.size();  // eye 1's vertices follow eye 0's
    addDrivenEye(spec);
    setBlink(1.0, 0.0);
    eyeValue<GxDouble>(1, key::kCloseEye)->value = 1.0;
    connectDriveCurve(1, blinkShaper::name::kUpperCurve, std::vector<double>(spec.columns + 1, 1.0));
    const std::vector<Imath::V3d> rest = record.points;
    EXPECT_EQ(run(), kFailure);
    const std::string failure = MStatus(MStatus::kFailure).errorString().asChar();
    EXPECT_EQ(gxplatform::loggedTexts("perror"),
              std::vector<std::string>{
                  "eyesData[1].upperCurve and eyesData[1].lowerCurve have different number of points: " + failure});
    EXPECT_EQ(errors(),
              std::vector<std::string>{"blinkShaper1: ASSERT error (./blinkShaper__eyes__deform:34): " + failure});
    EXPECT_LT((world(upperVertex(0)) - world(lowerVertex(0))).length(), 1e-9);
    for (std::size_t v = eye1; v < rest.size(); ++v) EXPECT_EQ(record.points[v], rest[v]) << "vertex " << v;
}

}  // namespace
