// Soft-region deformation: the group carried with its anchors, blended by weight in
// world space, and records acting one after another.
#include <gtest/gtest.h>

#include <cmath>

#include "nodes/blinkShaper/softRegions/SoftRegionDeform.h"
#include "tests/blinkShaper/DeformFixture.h"

namespace {

using blinkShaper::SoftRegionRecord;
using deformFixture::Mesh;
using deformFixture::near;

// Rest: anchor A (vertex 0) at (1, 0, 0), anchor B (vertex 1) at the origin, group
// vertex 2 at (0, 1, 0) and vertex 3 at (1, 1, 0).
Mesh restMesh() {
    Mesh mesh(4);
    mesh.basePoints = {{1.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {1.0, 1.0, 0.0}};
    mesh.record.points = mesh.basePoints;
    return mesh;
}

// The record as the soft-region build leaves it.
SoftRegionRecord record(const Mesh& mesh, int anchorA, int anchorB, std::vector<int> group) {
    SoftRegionRecord r;
    r.anchorA = anchorA;
    r.anchorB = anchorB;
    r.group = std::move(group);
    const Imath::V3d d = mesh.basePoints[anchorA] - mesh.basePoints[anchorB];
    r.restDirection = d.normalized();
    r.restLength = static_cast<float>(d.length());
    r.pivotMatrix = deformFixture::translation(mesh.basePoints[anchorB]);
    r.pivotInverse = deformFixture::translation(-mesh.basePoints[anchorB]);
    return r;
}

TEST(DeformSoftRegions, GroupFollowsItsAnchorsBlendedByWeight) {
    struct Case {
        const char* name;
        Imath::V3d anchorA;
        Imath::V3d anchorB;
        float weight;
        Imath::V3d target;  // of vertex 2 (rest (0, 1, 0)) at full weight
    };
    const Case cases[] = {
        {"at rest it stays", {1, 0, 0}, {0, 0, 0}, 1.0f, {0, 1, 0}},
        {"both anchors moved alike: translated", {1, 0, 5}, {0, 0, 5}, 1.0f, {0, 1, 5}},
        {"anchors twice as far apart: scaled about B", {2, 0, 0}, {0, 0, 0}, 1.0f, {0, 2, 0}},
        {"anchor direction turned a quarter about z", {0, 1, 0}, {0, 0, 0}, 1.0f, {-1, 0, 0}},
        {"anchor direction reversed: a half turn", {-1, 0, 0}, {0, 0, 0}, 1.0f, {0, -1, 0}},
        {"weight 3 acts as 1", {2, 0, 0}, {0, 0, 0}, 3.0f, {0, 2, 0}},
        {"weight 0.5: halfway in world space", {2, 0, 0}, {0, 0, 0}, 0.5f, {0, 1.5, 0}},
        {"weight 0 keeps the point", {2, 0, 0}, {0, 0, 0}, 0.0f, {0, 1, 0}},
        {"a negative weight keeps the point", {2, 0, 0}, {0, 0, 0}, -1.0f, {0, 1, 0}},
        {"a weight that is no number keeps the point", {2, 0, 0}, {0, 0, 0}, std::nanf(""), {0, 1, 0}},
    };
    for (const Case& c : cases) {
        Mesh mesh = restMesh();
        mesh.record.matrix = deformFixture::translation(Imath::V3d(3.0, 0.0, 0.0));
        for (int v = 0; v < 4; ++v) mesh.record.points[v] = mesh.basePoints[v] - Imath::V3d(3.0, 0.0, 0.0);
        mesh.record.points[0] = c.anchorA - Imath::V3d(3.0, 0.0, 0.0);
        mesh.record.points[1] = c.anchorB - Imath::V3d(3.0, 0.0, 0.0);
        mesh.weights[2] = c.weight;
        const std::vector<SoftRegionRecord> records{record(mesh, 0, 1, {2})};
        blinkShaper::DeformTarget target = mesh.target();
        blinkShaper::deformSoftRegions(records, target);
        EXPECT_TRUE(near(mesh.record.points[2] * mesh.record.matrix, c.target, 1e-6))
            << c.name << mesh.record.points[2] * mesh.record.matrix;
    }
}

// The scale, the current over the rest anchor distance, is rounded to float before it
// scales the region: anchors 1.1 apart against a rest length of 1 scale by the float
// nearest to 1.1, 2.4e-8 away from the double.
TEST(DeformSoftRegions, ScaleIsRoundedToFloat) {
    Mesh mesh = restMesh();
    mesh.record.points[0] = Imath::V3d(1.1, 0.0, 0.0);
    const double scale = static_cast<double>(1.1f);
    ASSERT_GT(std::abs(scale - 1.1), 1e-8);
    const SoftRegionRecord region = record(mesh, 0, 1, {2});
    blinkShaper::DeformTarget target = mesh.target();
    const Imath::M44d frame = blinkShaper::softRegionFrame(region, target);
    // Vertex 2 stands a unit from anchor B, across the anchor direction.
    EXPECT_TRUE(near(mesh.basePoints[2] * frame, Imath::V3d(0.0, scale, 0.0), 1e-14)) << mesh.basePoints[2] * frame;
}

TEST(DeformSoftRegions, RecordsActInSequence) {
    Mesh mesh = restMesh();
    mesh.record.points[0] = Imath::V3d(2.0, 0.0, 0.0);  // anchor A: scale 2 about the origin
    // The first record moves vertex 3, and vertex 2 twice at weight 0.5. The second reads
    // both as the first left them, as its anchors: at rest a unit apart along x.
    mesh.weights[2] = 0.5f;
    const std::vector<SoftRegionRecord> records{record(mesh, 0, 1, {2, 3, 2}), record(mesh, 3, 2, {1})};
    blinkShaper::DeformTarget target = mesh.target();
    blinkShaper::deformSoftRegions(records, target);
    // Record 1: vertex 3 to (2, 2, 0); vertex 2 from (0, 1, 0) halfway to (0, 2, 0), then
    // halfway again: three quarters of the way.
    EXPECT_TRUE(near(mesh.record.points[3], Imath::V3d(2.0, 2.0, 0.0), 1e-6)) << mesh.record.points[3];
    EXPECT_TRUE(near(mesh.record.points[2], Imath::V3d(0.0, 1.75, 0.0), 1e-6)) << mesh.record.points[2];
    // Record 2: anchors (2, 2, 0) and (0, 1.75, 0), d = (2, 0.25, 0). The turn and scale
    // that take the rest offset (1, 0, 0) onto d take vertex 1's rest offset (0, -1, 0)
    // from anchor B onto (0.25, -2, 0).
    EXPECT_TRUE(near(mesh.record.points[1], Imath::V3d(0.25, -0.25, 0.0), 1e-6)) << mesh.record.points[1];
}

TEST(DeformSoftRegions, AnchorsThatCoincideAtRestStayFinite) {
    Mesh mesh = restMesh();
    mesh.basePoints[0] = mesh.basePoints[1];
    mesh.record.points[0] = Imath::V3d(0.0, 0.0, 1.0);
    const std::vector<SoftRegionRecord> records{record(mesh, 0, 1, {2, 3})};
    blinkShaper::DeformTarget target = mesh.target();
    blinkShaper::deformSoftRegions(records, target);
    EXPECT_TRUE(near(mesh.record.points[2], Imath::V3d(0.0, 1.0, 0.0), 1e-12));  // scale 1, no direction: unmoved
    EXPECT_TRUE(std::isfinite(mesh.record.points[3].length()));
}

TEST(DeformSoftRegions, NoWeightsCountAsWeightOne) {
    Mesh mesh = restMesh();
    mesh.record.points[0] = Imath::V3d(2.0, 0.0, 0.0);
    mesh.weights[2] = 0.0f;  // would keep the point, were the weights read
    const std::vector<SoftRegionRecord> records{record(mesh, 0, 1, {2})};
    blinkShaper::DeformTarget target = mesh.target();
    target.weights = nullptr;
    blinkShaper::deformSoftRegions(records, target);
    EXPECT_TRUE(near(mesh.record.points[2], Imath::V3d(0.0, 2.0, 0.0), 1e-6));
}

}  // namespace
