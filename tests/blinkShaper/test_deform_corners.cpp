// Eye corners: the drive from the neighbour columns, the corner's own keys at that
// drive, and the corner vertices and groups blended onto their targets by weight.
#include <gtest/gtest.h>

#include <cmath>

#include "nodes/blinkShaper/placement/EyeCorners.h"
#include "tests/blinkShaper/DeformFixture.h"

namespace {

using blinkShaper::ContourPoint;
using deformFixture::AnalyticSphere;
using deformFixture::Mesh;
using deformFixture::near;

// Keys: closed (0, 0) / outer (0, 1), open (1, 0) / (1, 1), over-open (2, 0) / (2, 1);
// inner distances 1, 2, 4; outer distances 10, 20, 40.
ContourPoint keyedCorner() {
    // Inner keys lie on v = 0 and outer keys on v = 1, with u equal to the key's drive (0 closed,
    // 1 open, 2 over-open), and each distance doubles from one key to the next, so a blended u
    // reads back as the drive and each distance is a linear blend within one step.
    ContourPoint c;
    c.closeUV = Imath::V2f(0.0f, 0.0f);
    c.openUV = Imath::V2f(1.0f, 0.0f);
    c.overOpenUV = Imath::V2f(2.0f, 0.0f);
    c.closeOuterUV = Imath::V2f(0.0f, 1.0f);
    c.openOuterUV = Imath::V2f(1.0f, 1.0f);
    c.overOpenOuterUV = Imath::V2f(2.0f, 1.0f);
    c.closeDistance = 1.0f;
    c.openDistance = 2.0f;
    c.overOpenDistance = 4.0f;
    c.closeOuterDistance = 10.0f;
    c.openOuterDistance = 20.0f;
    c.overOpenOuterDistance = 40.0f;
    return c;
}

// Each row's drive clamps both neighbour values to [0, 2], with the lower one negated back, and
// then averages them; a drive up to 1 blends closed to open by the drive and above 1 blends open
// to over-open by drive - 1, e.g. drive 1.5 gives u 1.5, distance 2 + 0.5 x 2 = 3 and outer
// distance 20 + 0.5 x 20 = 30.
TEST(DeformCorners, DriveAndKeysFollowTheNeighbourColumns) {
    struct Case {
        const char* name;
        float upper;
        float lower;  // as stored: negated
        float drive;
        float u;  // of both current uv pairs
        float distance;
        float outerDistance;
    };
    const Case cases[] = {
        {"both open", 1.0f, -1.0f, 1.0f, 1.0f, 2.0f, 20.0f},
        {"0.5 and 1.5 average to open", 0.5f, -1.5f, 1.0f, 1.0f, 2.0f, 20.0f},
        {"clamped: 3 gives 2, +0.5 gives 0", 3.0f, 0.5f, 1.0f, 1.0f, 2.0f, 20.0f},
        {"both closed", 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 10.0f},
        {"halfway to open", 0.5f, -0.5f, 0.5f, 0.5f, 1.5f, 15.0f},
        {"halfway to over-open", 1.5f, -1.5f, 1.5f, 1.5f, 3.0f, 30.0f},
        {"both over-open or beyond", 2.0f, -5.0f, 2.0f, 2.0f, 4.0f, 40.0f},
    };
    // A fresh corner per row, so no current value left by an earlier row can satisfy a later one.
    for (const Case& c : cases) {
        ContourPoint corner = keyedCorner();
        blinkShaper::evaluateCorner(corner, c.upper, c.lower);
        // Drive and both UVs compare exactly, since every row lands on a key or halfway between
        // keys; the distances allow float rounding.
        EXPECT_EQ(corner.drive, c.drive) << c.name;
        EXPECT_EQ(corner.currentUV, Imath::V2f(c.u, 0.0f)) << c.name;
        EXPECT_EQ(corner.currentOuterUV, Imath::V2f(c.u, 1.0f)) << c.name;
        EXPECT_FLOAT_EQ(corner.currentDistance, c.distance) << c.name;
        EXPECT_FLOAT_EQ(corner.currentOuterDistance, c.outerDistance) << c.name;
    }
}

// The corner's distances blend at the widths of the lid keys
// (deformFixture::keyDistanceBlend): neighbours at 0.35 and -0.35 give t = 0.35, and
// these distances land on another float at any other width.
TEST(DeformCorners, DistanceBlendKeepsItsWidths) {
    // Close and open distances lie near each other so that the blend rounds differently at
    // different widths; drive 0.35 uses only the closed-to-open step.
    ContourPoint corner = keyedCorner();
    corner.closeDistance = 1.2f;
    corner.openDistance = 1.7f;
    corner.closeOuterDistance = 1.2f;
    corner.openOuterDistance = 1.25f;
    const float t = 0.35f;
    // The expected floats come from the fixture's blend, computed apart from evaluateCorner.
    const float distance = deformFixture::keyDistanceBlend(1.2f, 1.7f, t);
    const float outerDistance = deformFixture::keyDistanceBlend(1.2f, 1.25f, t);
    // These guards keep the test meaningful: if another width rounded to the same float, the exact
    // match below could not tell which width the corner used.
    for (float other : deformFixture::keyDistanceBlendAtOtherWidths(1.2f, 1.7f, t)) ASSERT_NE(other, distance);
    for (float other : deformFixture::keyDistanceBlendAtOtherWidths(1.2f, 1.25f, t)) ASSERT_NE(other, outerDistance);
    // Upper 0.35 and stored lower -0.35 both mean 0.35, so the drive equals t exactly.
    blinkShaper::evaluateCorner(corner, t, -t);
    EXPECT_EQ(corner.drive, t);
    using deformFixture::allDigits;
    // Exact comparison, with every digit printed on failure, since a single ulp is the difference
    // under test.
    EXPECT_EQ(corner.currentDistance, distance) << allDigits(corner.currentDistance) << " for " << allDigits(distance);
    EXPECT_EQ(corner.currentOuterDistance, outerDistance)
        << allDigits(corner.currentOuterDistance) << " for " << allDigits(outerDistance);
}

// A NaN upper value must not reach the current values: the corner ends on its over-open UVs and
// distance.
TEST(DeformCorners, ADriveThatIsNoNumberTakesTheOverOpenKeys) {
    ContourPoint corner = keyedCorner();
    blinkShaper::evaluateCorner(corner, std::nanf(""), -1.0f);
    EXPECT_EQ(corner.currentUV, corner.overOpenUV);
    EXPECT_EQ(corner.currentOuterUV, corner.overOpenOuterUV);
    EXPECT_EQ(corner.currentDistance, corner.overOpenDistance);
}

// One column per lid (vertices 0 to 3), both corners (4 to 9) on a unit sphere about
// the origin; the corner keys at the pole u = 2 put both corner targets' own points on
// known spots.
enum Vertex {
    // Vertices 0 to 3 are the lid columns' points, 4 to 7 the in corner with one between and one
    // centre vertex, and 8 and 9 the out corner, which has no groups.
    kUpperInner,
    kUpperOuter,
    kLowerInner,
    kLowerOuter,
    kInInner,
    kInOuter,
    kInBetween,
    kInCentre,
    kOutInner,
    kOutOuter,
    // Also the mesh size: ten vertices.
    kVertexCount
};

struct CornerScene {
    CornerScene() : sphere(Imath::V3d(0.0, 0.0, 0.0), 1.0), mesh(kVertexCount) {
        rig.columnCount = 1;
        rig.upperColumns.resize(1);
        rig.lowerColumns.resize(1);
        rig.corners.resize(2);
        auto& up = rig.upperColumns[0];
        auto& lo = rig.lowerColumns[0];
        up.innerVertex = kUpperInner;
        up.outerVertex = kUpperOuter;
        lo.innerVertex = kLowerInner;
        lo.outerVertex = kLowerOuter;
        // The upper column at 1 and the lower at -1 (stored negated) put both corners at drive 1,
        // their open keys, which the loop below moves onto the pole and the equator.
        up.pathParam = 1.0f;
        lo.pathParam = -1.0f;
        // Both corners get the same keys, so their inner targets coincide, and so do their outer
        // ones.
        for (ContourPoint& corner : rig.corners) {
            corner = keyedCorner();
            corner.openUV = Imath::V2f(2.0f, 0.0f);       // north pole, (0, 1, 0)
            corner.openOuterUV = Imath::V2f(1.0f, 1.0f);  // equator, (1, 0, 0)
            corner.openDistance = 1.0f;
            corner.openOuterDistance = 2.0f;
        }
        rig.corners[0].innerVertex = kInInner;
        rig.corners[0].outerVertex = kInOuter;
        rig.corners[0].betweenVertices = {kInBetween};
        rig.corners[0].centerVertices = {kInCentre};
        rig.corners[1].innerVertex = kOutInner;
        rig.corners[1].outerVertex = kOutOuter;
        // Neighbours as the columns left them; the corners' own points where they are.
        mesh.record.points[kUpperInner] = Imath::V3d(0.0, 1.0, 0.4);
        mesh.record.points[kLowerInner] = Imath::V3d(0.0, 1.0, -0.4);
        // Each neighbour pair sits symmetrically in z about its corner point, so mixing the pair
        // with the point cancels in z and leaves the point itself.
        mesh.record.points[kUpperOuter] = Imath::V3d(2.0, 0.0, 0.8);
        mesh.record.points[kLowerOuter] = Imath::V3d(2.0, 0.0, -0.8);
        // Rest positions: the corner points on their open-key spots, with the group vertices
        // placed so the frame from rest to target can be read back.
        mesh.basePoints[kInInner] = mesh.basePoints[kOutInner] = Imath::V3d(0.0, 1.0, 0.0);
        mesh.basePoints[kInOuter] = mesh.basePoints[kOutOuter] = Imath::V3d(2.0, 0.0, 0.0);
        mesh.basePoints[kInBetween] = Imath::V3d(1.0, 0.5, 0.0);
        mesh.basePoints[kInCentre] = Imath::V3d(0.0, 0.5, 0.0);
        // Current positions far from every target, so the weight blend from them shows in every
        // component.
        mesh.record.points[kInInner] = mesh.record.points[kOutInner] = Imath::V3d(5.0, 5.0, 5.0);
        mesh.record.points[kInOuter] = mesh.record.points[kOutOuter] = Imath::V3d(6.0, 6.0, 6.0);
        mesh.record.points[kInBetween] = Imath::V3d(7.0, 7.0, 7.0);
        mesh.record.points[kInCentre] = Imath::V3d(8.0, 8.0, 8.0);
    }

    void place() {
        // placeEyeCorners writes into the target built from this mesh; the eye centre is the
        // sphere's origin.
        blinkShaper::DeformTarget target = mesh.target();
        blinkShaper::placeEyeCorners(rig, blinkShaper::EyePlacement{sphere, Imath::V3d(0.0, 0.0, 0.0)}, target);
    }

    AnalyticSphere sphere;
    Mesh mesh;
    blinkShaper::EyeRig rig;
};

TEST(DeformCorners, CornerVerticesAndGroupsBlendByTheirWeights) {
    struct Case {
        const char* name;
        float weight;  // of every corner vertex and group vertex
    };
    const Case cases[] = {{"weight 0 stays", 0.0f},
                          {"weight 0.5 halfway", 0.5f},
                          {"weight 1 on target", 1.0f},
                          {"weight 2 beyond, unclamped", 2.0f}};
    for (const Case& c : cases) {
        CornerScene scene;
        std::fill(scene.mesh.weights.begin(), scene.mesh.weights.end(), c.weight);
        // Copied before placing so the expected blend starts from the positions before the pass.
        const std::vector<Imath::V3d> before = scene.mesh.record.points;
        scene.place();
        // Targets: own point (0, 1, 0) smoothed with (0, 1, +-0.4) -> (0, 1, 0); the outer
        // one from (2, 0, 0) with (2, 0, +-0.8) -> (2, 0, 0): the corner's rest points,
        // so both group frames are the identity.
        const std::pair<int, Imath::V3d> targets[] = {{kInInner, {0.0, 1.0, 0.0}},   {kInOuter, {2.0, 0.0, 0.0}},
                                                      {kOutInner, {0.0, 1.0, 0.0}},  {kOutOuter, {2.0, 0.0, 0.0}},
                                                      {kInBetween, {1.0, 0.5, 0.0}}, {kInCentre, {0.0, 0.5, 0.0}}};
        for (const auto& [vertex, target] : targets) {
            // Linear and unclamped: weight 2 on the in corner's inner vertex gives -1 x (5, 5, 5)
            // + 2 x (0, 1, 0) = (-5, -3, -5).
            const Imath::V3d expected = (1.0 - c.weight) * before[vertex] + static_cast<double>(c.weight) * target;
            EXPECT_TRUE(near(scene.mesh.record.points[vertex], expected, 1e-6)) << c.name << " vertex " << vertex;
        }
    }
}

// Moving only the inner neighbours shifts the inner target, while the outer target stays at (2, 0,
// 0).
TEST(DeformCorners, TargetsMixTheCornerPointWithItsNeighbours) {
    CornerScene scene;
    scene.mesh.record.points[kUpperInner] = Imath::V3d(0.0, 2.0, 0.0);
    scene.mesh.record.points[kLowerInner] = Imath::V3d(1.0, 1.0, 0.0);
    scene.place();
    // Shares of 0.375 for the corner point and 0.3125 for each neighbour sum to 1 and give
    // (0.3125, 1.3125, 0).
    const Imath::V3d expected =
        0.375 * Imath::V3d(0.0, 1.0, 0.0) + 0.3125 * Imath::V3d(0.0, 2.0, 0.0) + 0.3125 * Imath::V3d(1.0, 1.0, 0.0);
    EXPECT_TRUE(near(scene.mesh.record.points[kInInner], expected, 1e-9));
    // The between vertex follows the frame carrying the rest segment onto the targets.
    const Imath::V3d restToBetween = Imath::V3d(1.0, 0.5, 0.0) - Imath::V3d(0.0, 1.0, 0.0);
    const Imath::V3d newSegment = Imath::V3d(2.0, 0.0, 0.0) - expected;
    // The rest segment from (0, 1, 0) to (2, 0, 0) has length sqrt 5, and the between vertex's
    // distance from the new inner target scales by the new segment's length over it.
    const double scale = newSegment.length() / std::sqrt(5.0);
    // Only the distance is checked, which pins the frame's scale but not its turn.
    EXPECT_NEAR((scene.mesh.record.points[kInBetween] - expected).length(), restToBetween.length() * scale, 1e-9);
}

TEST(DeformCorners, CoincidingCornerPointsStayFinite) {
    CornerScene scene;
    scene.mesh.basePoints[kInOuter] = scene.mesh.basePoints[kInInner];
    // Both rest points at the origin, which is also the eye centre, so the rest segment and the
    // directions from the centre have length zero.
    scene.mesh.basePoints[kInInner] = Imath::V3d(0.0, 0.0, 0.0);  // also on the eye centre
    scene.mesh.basePoints[kInOuter] = Imath::V3d(0.0, 0.0, 0.0);
    scene.place();
    // Every vertex, groups included, must come out finite.
    for (int v = 0; v < kVertexCount; ++v) EXPECT_TRUE(std::isfinite(scene.mesh.record.points[v].length())) << v;
}

}  // namespace
