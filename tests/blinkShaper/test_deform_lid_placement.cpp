// Lid point placement on an analytic eyeball: the lid and outer-line points at their
// distances, the centre group turned rigidly about the eye centre, the between group
// laid along the chord and bulged by mount size x weight, or carried rigidly; and a
// closed eye bringing both lids of every column together.
#include <gtest/gtest.h>

#include <cmath>

#include "nodes/blinkShaper/deform/ColumnEvaluation.h"
#include "nodes/blinkShaper/deform/LidDrive.h"
#include "nodes/blinkShaper/deform/OuterLinePlacement.h"
#include "nodes/blinkShaper/placement/LidPointPlacement.h"
#include "tests/blinkShaper/DeformFixture.h"

namespace {

using blinkShaper::EyelidColumn;
using blinkShaper::EyePlacement;
using blinkShaper::LidBlock;
using deformFixture::AnalyticSphere;
using deformFixture::Mesh;
using deformFixture::near;

const Imath::V3d kCentre(1.0, 2.0, 3.0);

enum Vertex { kInner, kOuter, kCentreVertex, kFirstBetween, kSecondBetween, kThirdBetween, kVertexCount };

// A column whose rest inner vertex lies at uv (1, 2) (towards +Z) 1.2 from the centre,
// its outer vertex at uv (1.25, 2) 1.5 away, a centre vertex at centre + (0, 1, 1) and
// three between vertices evenly along the rest chord from (0.9, 1) x the inner point
// to the outer vertex.
struct ColumnScene {
    ColumnScene() : sphere(kCentre, 1.0), mesh(kVertexCount) {
        lid.mountSize = 10.0f;
        column.lid = &lid;
        column.innerVertex = kInner;
        column.outerVertex = kOuter;
        column.centerVertices = {kCentreVertex};
        column.betweenVertices = {kFirstBetween, kSecondBetween, kThirdBetween};
        auto& base = mesh.basePoints;
        base[kInner] = sphere.at(Imath::V2f(1.0f, 2.0f), 1.2);
        base[kOuter] = sphere.at(Imath::V2f(1.25f, 2.0f), 1.5);
        base[kCentreVertex] = kCentre + Imath::V3d(0.0, 1.0, 1.0);
        const Imath::V3d first = kCentre + (base[kInner] - kCentre) * 0.9;
        for (int j = 0; j < 3; ++j) base[kFirstBetween + j] = first + (base[kOuter] - first) * (j / 3.0);
        mesh.record.points = base;
    }

    // The lid and outer-line points on their open keys, uv 0.3 apart, with the closed key
    // elsewhere: the chain blend is 0, the between chain the straight chord.
    void setOpenPose() {
        column.openUV = column.currentUV = Imath::V2f(1.0f, 1.5f);
        column.openOuterUV = column.currentOuterUV = Imath::V2f(1.3f, 1.5f);
        column.openGap = (column.openOuterUV - column.openUV).length();
        column.closeUV = Imath::V2f(1.0f, 2.0f);
        column.currentDistance = 1.2f;
        column.currentOuterDistance = 1.5f;
    }

    void place() {
        blinkShaper::DeformTarget target = mesh.target();
        blinkShaper::placeColumnPoints(column, EyePlacement{sphere, kCentre}, target);
    }
    Imath::V3d world(int vertex) const { return mesh.record.points[vertex] * mesh.record.matrix; }

    AnalyticSphere sphere;
    Mesh mesh;
    LidBlock lid;
    EyelidColumn column;
};

TEST(DeformLidPlacement, LidAndOuterPointsLieAtTheirDistancesInTheirDirections) {
    struct Case {
        const char* name;
        Imath::V2f uv;
        float distance;
        Imath::V2f outerUV;
        float outerDistance;
        Imath::V3d recordOffset;  // the deformer matrix's translation
    };
    const Case cases[] = {
        {"identity matrix", {1.0f, 1.0f}, 1.3f, {1.2f, 1.5f}, 1.6f, {0, 0, 0}},
        {"translated record", {0.5f, 3.0f}, 0.9f, {0.75f, 2.5f}, 1.1f, {10, -4, 2}},
    };
    for (const Case& c : cases) {
        ColumnScene scene;
        scene.mesh.record.matrix = deformFixture::translation(c.recordOffset);
        scene.column.currentUV = c.uv;
        scene.column.currentDistance = c.distance;
        scene.column.currentOuterUV = c.outerUV;
        scene.column.currentOuterDistance = c.outerDistance;
        scene.place();
        EXPECT_TRUE(near(scene.world(kInner), scene.sphere.at(c.uv, c.distance))) << c.name;
        EXPECT_TRUE(near(scene.world(kOuter), scene.sphere.at(c.outerUV, c.outerDistance))) << c.name;
        EXPECT_TRUE(near(scene.mesh.record.points[kInner], scene.sphere.at(c.uv, c.distance) - c.recordOffset))
            << c.name;
    }
}

TEST(DeformLidPlacement, CentreGroupTurnsRigidlyAboutTheEyeCentre) {
    struct Case {
        const char* name;
        float distance;       // of the lid point, rest 1.2
        Imath::V3d expected;  // the centre vertex, from centre + (0, 1, 1) at rest
    };
    // The lid point turns from +Z to +X: a quarter turn about Y.
    const Case cases[] = {
        {"same distance: turned", 1.2f, kCentre + Imath::V3d(1.0, 1.0, 0.0)},
        {"twice the distance: turned and scaled", 2.4f, kCentre + Imath::V3d(2.0, 2.0, 0.0)},
    };
    for (const Case& c : cases) {
        ColumnScene scene;
        scene.column.currentUV = Imath::V2f(1.0f, 1.0f);
        scene.column.currentDistance = c.distance;
        scene.place();
        EXPECT_TRUE(near(scene.world(kCentreVertex), c.expected, 1e-6)) << c.name << scene.world(kCentreVertex);
        const Imath::V3d firstRest = scene.mesh.basePoints[kFirstBetween] - kCentre;
        const Imath::V3d expectedFirst = Imath::V3d(firstRest.z, firstRest.y, -firstRest.x) * (c.distance / 1.2f);
        EXPECT_TRUE(near(scene.world(kFirstBetween) - kCentre, expectedFirst, 1e-6)) << c.name;
    }
}

TEST(DeformLidPlacement, BetweenGroupLiesOnTheChordBulgedByMountSizeTimesWeight) {
    struct Case {
        const char* name;
        bool nullWeights;
        float secondWeight;
        float thirdWeight;
    };
    const Case cases[] = {
        {"weights 0.5 and 0", false, 0.5f, 0.0f},
        {"weights 1 and 2", false, 1.0f, 2.0f},
        {"no weights: every weight 1", true, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        ColumnScene scene;
        EyelidColumn& column = scene.column;
        scene.setOpenPose();
        scene.mesh.weights[kSecondBetween] = c.secondWeight;
        scene.mesh.weights[kThirdBetween] = c.thirdWeight;
        blinkShaper::DeformTarget target = scene.mesh.target();
        if (c.nullWeights) target.weights = nullptr;
        blinkShaper::placeColumnPoints(column, EyePlacement{scene.sphere, kCentre}, target);

        const Imath::V3d p0 = scene.world(kFirstBetween);
        const Imath::V3d qOut = scene.world(kOuter);
        const float weights[] = {c.secondWeight, c.thirdWeight};
        for (int j = 1; j <= 2; ++j) {
            const Imath::V3d chord = p0 + (qOut - p0) * (j / 3.0) - kCentre;
            const double bulge = weights[j - 1] * 10.0 * 0.01;
            const Imath::V3d expected = kCentre + chord.normalized() * (chord.length() + bulge);
            EXPECT_TRUE(near(scene.world(kFirstBetween + j), expected, 1e-6)) << c.name << " vertex " << j;
        }
    }
}

TEST(DeformLidPlacement, AtTheClosedGapTheChainIsCarriedRigidly) {
    ColumnScene scene;
    EyelidColumn& column = scene.column;
    // The rest pose, with the lid and outer-line points as far apart as the closed key
    // from the open outer key: blend 1, so every vertex returns to its rest position.
    column.currentUV = column.closeUV = Imath::V2f(1.0f, 2.0f);
    column.currentOuterUV = column.openOuterUV = Imath::V2f(1.25f, 2.0f);
    column.openGap = 0.1f;
    column.currentDistance = 1.2f;
    column.currentOuterDistance = 1.5f;
    scene.mesh.record.points.assign(kVertexCount, Imath::V3d(0.0, 0.0, 0.0));
    scene.place();
    for (int v = 0; v < kVertexCount; ++v)
        EXPECT_TRUE(near(scene.world(v), scene.mesh.basePoints[v], 1e-6)) << "vertex " << v << scene.world(v);
}

TEST(DeformLidPlacement, DegenerateRestGeometryStaysFinite) {
    struct Case {
        const char* name;
        bool innerAtCentre;
        bool betweenOnOuter;
        bool noBetween;
    };
    const Case cases[] = {
        {"rest inner vertex at the eye centre", true, false, false},
        {"between chain of length 0", false, true, false},
        {"empty between group", false, false, true},
    };
    for (const Case& c : cases) {
        ColumnScene scene;
        auto& base = scene.mesh.basePoints;
        if (c.innerAtCentre) base[kInner] = kCentre;
        if (c.betweenOnOuter)
            for (int j = 0; j < 3; ++j) base[kFirstBetween + j] = base[kOuter];
        if (c.noBetween) scene.column.betweenVertices.clear();
        scene.mesh.record.points.assign(kVertexCount, Imath::V3d(7.0, 7.0, 7.0));
        scene.column.currentUV = Imath::V2f(1.0f, 1.0f);
        scene.column.currentDistance = 1.2f;
        scene.column.currentOuterUV = Imath::V2f(1.3f, 1.0f);
        scene.column.currentOuterDistance = 1.5f;
        scene.place();
        for (int v = 0; v < kVertexCount; ++v) EXPECT_TRUE(std::isfinite(scene.world(v).length())) << c.name << v;
        if (c.noBetween) {
            EXPECT_EQ(scene.mesh.record.points[kFirstBetween], Imath::V3d(7.0, 7.0, 7.0)) << c.name;
        }
    }
}

// The first between vertex resting on the outer vertex: the rest chord has length 0 but
// the chain does not, and the later between vertices still spread along the new chord at
// their fractions of the rest path.
TEST(DeformLidPlacement, ZeroRestChordStillSpreadsTheChainAlongTheNewChord) {
    ColumnScene scene;
    auto& base = scene.mesh.basePoints;
    base[kFirstBetween] = base[kOuter];
    // The rest path runs from the outer vertex 1 along X, 1 along Y and back: the later
    // two vertices stand 1 and 2 along a path of length 2 + sqrt 2.
    base[kSecondBetween] = base[kOuter] + Imath::V3d(1.0, 0.0, 0.0);
    base[kThirdBetween] = base[kOuter] + Imath::V3d(1.0, 1.0, 0.0);
    const double chain = 2.0 + std::sqrt(2.0);
    // The open pose, with weight 0 on the between vertices (no bulge).
    scene.setOpenPose();
    scene.mesh.weights[kSecondBetween] = scene.mesh.weights[kThirdBetween] = 0.0f;
    scene.place();

    const Imath::V3d p0 = scene.world(kFirstBetween);
    const Imath::V3d qOut = scene.world(kOuter);
    ASSERT_GT((qOut - p0).length(), 0.1);
    EXPECT_TRUE(near(scene.world(kSecondBetween), p0 + (qOut - p0) * (1.0 / chain), 1e-9));
    EXPECT_TRUE(near(scene.world(kThirdBetween), p0 + (qOut - p0) * (2.0 / chain), 1e-9));
}

// A rig of three columns per lid whose keys differ between the lids.
blinkShaper::EyeRig threeColumnRig() {
    blinkShaper::EyeRig rig;
    rig.centerEye = kCentre;
    rig.columnCount = 3;
    rig.startLine = 0.1f;
    rig.upperColumns.resize(3);
    rig.lowerColumns.resize(3);
    rig.lowerLid.isUpper = false;
    rig.upperLid.overOpenDrive = rig.lowerLid.overOpenDrive = 2.0f;
    for (int k = 0; k < 3; ++k) {
        const float v = 1.5f + 0.25f * k;
        EyelidColumn& up = rig.upperColumns[k];
        EyelidColumn& lo = rig.lowerColumns[k];
        up.lid = &rig.upperLid;
        lo.lid = &rig.lowerLid;
        up.closeUV = lo.closeUV = Imath::V2f(1.0f, v);
        up.closeDistance = lo.closeDistance = 1.1f;
        up.openUV = Imath::V2f(1.3f, v);
        lo.openUV = Imath::V2f(0.7f, v);
        up.overOpenUV = Imath::V2f(1.4f, v);
        lo.overOpenUV = Imath::V2f(0.6f, v);
        up.openDistance = up.overOpenDistance = 1.2f;
        lo.openDistance = lo.overOpenDistance = 1.15f;
        for (EyelidColumn* c : {&up, &lo}) {
            c->closeToOpenUV = c->openUV - c->closeUV;
            c->openToOverOpenUV = c->overOpenUV - c->openUV;
        }
        up.innerVertex = k;
        up.outerVertex = 3 + k;
        lo.innerVertex = 6 + k;
        lo.outerVertex = 9 + k;
    }
    return rig;
}

// closeEye 1 with closeLine 0 drives both lids of a column to the mean m of its CV
// heights. From startLine 0.1 a column goes (m - 0.1) / 0.9 of its upper closed-to-open
// step (drive 1 at the open key), or (0.1 - m) / 1.1 of its lower one (drive -1): in u
// 0.3 up or down from the closed key, in distance from 1.1 to 1.2 or to 1.15.
TEST(DeformLidPlacement, ClosedEyeBringsBothLidsOfEveryColumnTogether) {
    struct Case {
        const char* name;
        double upperHeight;  // of CV 0; each later CV 0.1 higher
        double lowerHeight;  // of CV 0; each later CV 0.1 lower
        double u;
        double distance;
    };
    const Case cases[] = {
        {"m 0.05: 1/22 along the lower path", 0.9, -0.8, 1.0 - 0.3 / 22.0, 1.1 + 0.05 / 22.0},
        {"m 0.15: 1/18 along the upper path", 1.5, -1.2, 1.0 + 0.3 / 18.0, 1.1 + 0.1 / 18.0},
        {"m 0.25: 1/6 along the upper path", 0.3, 0.2, 1.05, 1.1 + 0.1 / 6.0},
    };
    for (const Case& c : cases) {
        blinkShaper::EyeRig rig = threeColumnRig();
        MPointArray upper, lower;
        for (int k = 0; k < 3; ++k) {
            upper.append(MPoint(0.0, c.upperHeight + 0.1 * k, 0.0));
            lower.append(MPoint(0.0, c.lowerHeight - 0.1 * k, 0.0));
        }
        blinkShaper::EyeValues inputs = deformFixture::blinkInputs();
        inputs.closeEye->value = 1.0;
        inputs.closeLine->value = 0.0;
        blinkShaper::setLidDrives(rig, upper, lower, inputs);
        blinkShaper::evaluateLidColumns(rig);

        AnalyticSphere sphere(kCentre, 1.0);
        Mesh mesh(12);
        blinkShaper::DeformTarget target = mesh.target();
        for (blinkShaper::ColumnRow* row : rig.columnLists)
            for (EyelidColumn& column : *row) {
                blinkShaper::placeOuterLine(column);
                blinkShaper::placeColumnPoints(column, EyePlacement{sphere, kCentre}, target);
            }
        for (int k = 0; k < 3; ++k) {
            const double v = 1.5 + 0.25 * k;
            const Imath::V3d expected = kCentre + AnalyticSphere::direction(c.u, v) * c.distance;
            EXPECT_TRUE(near(mesh.record.points[k], expected, 1e-6))
                << c.name << ", column " << k << ": " << mesh.record.points[k] << " for " << expected;
            EXPECT_EQ(mesh.record.points[k], mesh.record.points[6 + k]) << c.name << ", column " << k;
        }
    }
}

}  // namespace
