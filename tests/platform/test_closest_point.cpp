/*
 * Tests closest-point queries on a NURBS sphere placed in the world through two transforms. Each
 * query's answer is checked against the analytic one, the centre plus the world radius along the
 * direction from the centre to the query. The fixture builds the scene before each test and caches
 * the sphere's world matrix, centre and world radius. worldPoint turns an object-space direction
 * and a distance into a world query. The tests cover hand-picked poles, seam and span borders,
 * seeded random queries, what u and v mean, clamping on an open plane through
 * closestPointOnSurface, and failures that must leave outputs untouched.
 */
#include <gxplatform/NurbsClosestPoint.h>
#include <maya/MDagPath.h>
#include <maya/MFnDagNode.h>
#include <maya/MFnNurbsSurface.h>
#include <maya/MNurbsIntersector.h>
#include <maya/MPointOnNurbs.h>

#include <cmath>
#include <random>

#include "tests/support/SceneFixture.h"

using namespace gxplatform;

namespace {

// Object-space radius. Only the eye group's uniform 1.5 scale changes it in the world, so the
// world radius is 1.875.
constexpr double kRadius = 1.25;

Imath::V3d fromMPoint(const MPoint& p) { return Imath::V3d{p.x, p.y, p.z}; }

// An eyeball sphere placed in the world by two parents: a head turned and moved, and an
// eye group moved and scaled uniformly. World radius 1.25 * 1.5.
class ClosestPoints : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Imath::M44d headMatrix;
        // The head both turns and moves, so the sphere's world matrix is neither axis-aligned nor
        // centred at the origin.
        headMatrix.setEulerAngles(Imath::V3d{0.3, -0.8, 0.2});
        headMatrix.translate(Imath::V3d{0.0, 10.0, -2.0});
        Imath::M44d eyeMatrix;
        eyeMatrix.setScale(1.5);
        // The translation goes straight into the last row (Imath's row-vector layout). It is
        // written after setScale, which rewrites the whole matrix.
        eyeMatrix[3][0] = 3.0;
        eyeMatrix[3][2] = 1.0;
        MObject head = createTransform("head", headMatrix);
        MObject eye = createTransform("eye", eyeMatrix, head);
        sphere = createSphere("eyeShape", kRadius, eye);
        // The centre is the image of the object origin under the full chain.
        world = worldMatrix(sphere);
        world.multVecMatrix(Imath::V3d{0.0, 0.0, 0.0}, centre);
        // Rotation and translation keep lengths, so only the uniform scale enters: 1.25 * 1.5 =
        // 1.875.
        worldRadius = kRadius * 1.5;
    }

    // A world point from a direction in the sphere's object space and a distance from its
    // centre in sphere radii.
    Imath::V3d worldPoint(const Imath::V3d& objectDirection, double radii) const {
        Imath::V3d p{0.0, 0.0, 0.0};
        // multVecMatrix also applies the translation, so p is a world position. The direction is
        // normalized, so radii = 1 lands on the surface, and 1.3 lands 1.625 object units from the
        // centre.
        world.multVecMatrix(objectDirection.normalized() * (kRadius * radii), p);
        return p;
    }

    MObject sphere;
    Imath::M44d world;
    Imath::V3d centre{0.0, 0.0, 0.0};
    double worldRadius = 0.0;
};

}  // namespace

// Fixed queries inside, outside, on the surface, near both poles, on both sides of the seam and at
// a span border. Each is checked through the reported UV re-evaluated in world space, and through
// the reported object-space point.
TEST_F(ClosestPoints, IntersectorFindsTheExactSpherePointInTheWorld) {
    struct Case {
        const char* where;
        Imath::V3d direction;  // object space
        double radii;          // distance of the query from the centre
    } cases[] = {
        {"in front, outside", {0.2, 0.1, 1.0}, 1.3},
        {"in front, inside", {-0.3, 0.4, 1.0}, 0.6},
        {"far away", {1.0, -2.0, 0.5}, 100.0},
        {"on the surface", {0.5, 0.5, 0.5}, 1.0},
        {"near the north pole", {1e-7, 1.0, 2e-7}, 1.1},
        {"on the axis above the north pole", {0.0, 1.0, 0.0}, 1.5},
        {"near the south pole, inside", {-3e-6, -1.0, 1e-6}, 0.9},
        {"just left of the seam", {-1e-9, 0.3, -1.0}, 1.2},
        {"just right of the seam", {1e-9, -0.3, -1.0}, 0.8},
        {"on the seam", {0.0, 0.1, -1.0}, 1.05},
        {"on the equator at +X", {1.0, 0.0, 0.0}, 2.0},
        {"at a span border", {-1.0, 1.0, -1.0}, 1.4},
    };
    MFnNurbsSurface fnSurface(sphere);
    MDagPath path;
    ASSERT_TRUE(MFnDagNode(sphere).getPath(path));
    MNurbsIntersector intersector;
    // The inverse inclusive matrix lets world-space queries be mapped into the sphere's object
    // space.
    ASSERT_TRUE(intersector.create(sphere, path.inclusiveMatrixInverse()));
    MPointOnNurbs onSurface;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const Imath::V3d query = worldPoint(c.direction, c.radii);
        // The nearest point of a sphere to any point other than its centre lies on the ray from
        // the centre, for points inside as well as outside.
        const Imath::V3d exact = centre + (query - centre).normalized() * worldRadius;
        // The largest double as the maximum distance keeps the 100-radii "far away" case from
        // being rejected for distance.
        ASSERT_TRUE(intersector.getClosestPoint(MPoint(query.x, query.y, query.z), onSurface,
                                                std::numeric_limits<double>::max()));
        const MPoint uv = onSurface.getUV();
        // The bounds are the knot domain checked in SphereFactoryRefusesABadRadius: u in [0, 2], v
        // in [0, 4].
        EXPECT_GE(uv.x, 0.0);
        EXPECT_LE(uv.x, 2.0);
        EXPECT_GE(uv.y, 0.0);
        EXPECT_LE(uv.y, 4.0);
        // Starting from (9, 9, 9) makes an unwritten output fail the distance check below.
        MPoint found(9, 9, 9);
        ASSERT_TRUE(fnSurface.getPointAtParam(uv.x, uv.y, found, MSpace::kWorld));
        // The tolerance is relative to the world radius: 1e-9 * 1.875.
        EXPECT_LT((fromMPoint(found) - exact).length(), 1e-9 * worldRadius);
        // The reported point is the same point in the sphere's object space.
        Imath::V3d objectPoint{0.0, 0.0, 0.0};
        // getPoint is in object space, so the exact world point is mapped back through the inverse
        // world matrix before comparing.
        world.inverse().multVecMatrix(exact, objectPoint);
        EXPECT_LT((fromMPoint(onSurface.getPoint()) - objectPoint).length(), 1e-9 * kRadius);
    }
}

// The 2000 queries are split by i % 3 into near-pole, near-seam and unbiased directions. Only the
// worst world error is checked, once, at the end.
TEST_F(ClosestPoints, SeededQueriesKeepTheAccuracyNearPolesAndSeam) {
    // Directions drawn uniformly, then pulled towards a pole or the seam by a random
    // power of ten, at distances from 5% to 50 radii.
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    // The pull ranges from 1e-1 down to 1e-12.
    std::uniform_int_distribution<int> exponent(1, 12);
    MNurbsIntersector intersector;
    ASSERT_TRUE(intersector.create(sphere, MFnDagNode(sphere).dagPath().inclusiveMatrixInverse()));
    MFnNurbsSurface fnSurface(sphere);
    double worst = 0.0;
    for (int i = 0; i < 2000; ++i) {
        Imath::V3d direction{unit(random), unit(random), unit(random)};
        const double pull = std::pow(10.0, -exponent(random));
        switch (i % 3) {
            // Shrinking x and z leaves the direction close to +Y or -Y, one of the poles.
            case 0:
                direction.x *= pull, direction.z *= pull;
                break;  // towards a pole
            case 1:
                // Shrinking x and forcing z <= -0.1 puts the direction near the x = 0 half-plane
                // behind the sphere, where the seam (v = 0 or 4) lies.
                direction.x *= pull, direction.z = -std::abs(direction.z) - 0.1;
                break;  // the seam
            default:
                break;
        }
        // Distances run from 0.05 to 50.05 radii, so some queries fall deep inside the sphere.
        const Imath::V3d query = worldPoint(direction, 0.05 + 50.0 * std::abs(unit(random)));
        MPointOnNurbs onSurface;
        // No maximum distance is passed here. Even the 50-radii queries are expected to succeed.
        ASSERT_TRUE(intersector.getClosestPoint(MPoint(query.x, query.y, query.z), onSurface));
        MPoint found;
        ASSERT_TRUE(fnSurface.getPointAtParam(onSurface.getUV().x, onSurface.getUV().y, found, MSpace::kWorld));
        const Imath::V3d exact = centre + (query - centre).normalized() * worldRadius;
        worst = std::max(worst, (fromMPoint(found) - exact).length());
    }
    EXPECT_LT(worst, 1e-9 * worldRadius);
}

// Each query direction must come back as fixed parameters. For example, (1, 1, 0) is halfway from
// the +X equator (u = 1, v = 1) to the north pole (u = 2), so the expected u is 1.5.
TEST_F(ClosestPoints, ParametersMeanTheSameOnEverySide) {
    // The front of the eye (+Z) is v = 2, the seam at the back is v = 0 (or 4), the north
    // pole u = 2, the equator u = 1.
    struct Case {
        Imath::V3d direction;
        double u, v;
    } cases[] = {
        {{0.0, 0.0, 1.0}, 1.0, 2.0}, {{1.0, 0.0, 0.0}, 1.0, 1.0},  {{-1.0, 0.0, 0.0}, 1.0, 3.0},
        {{1.0, 1.0, 0.0}, 1.5, 1.0}, {{0.0, -1.0, 1.0}, 0.5, 2.0},
    };
    MNurbsIntersector intersector;
    ASSERT_TRUE(intersector.create(sphere, MFnDagNode(sphere).dagPath().inclusiveMatrixInverse()));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.u << ", " << c.v);
        // At 1.2 radii the query is outside the sphere, so its closest point lies along the same
        // direction.
        const Imath::V3d query = worldPoint(c.direction, 1.2);
        MPointOnNurbs onSurface;
        ASSERT_TRUE(intersector.getClosestPoint(MPoint(query.x, query.y, query.z), onSurface));
        double u = -1.0;
        double v = -1.0;
        onSurface.getUV(u, v);
        EXPECT_NEAR(u, c.u, 1e-9);
        EXPECT_NEAR(v, c.v, 1e-9);
    }
}

// The plane's CVs run v along y and u along x, so (u, v) maps to (4u, 2v, 0). For (1, 1.4, 3): u =
// 0.25, v = 0.7, distance 3. For (6, 1, -1): u clamps to 1, giving the gap (2, 0, -1) and distance
// sqrt(5). For (-1, -1, 0): both clamp to 0, giving distance sqrt(2).
TEST_F(ClosestPoints, ClosestPointClampsAtOpenBorders) {
    NurbsSurface plane;
    plane.numCVsU = plane.numCVsV = 2;
    plane.knotsU = {0, 0, 1, 1};
    plane.knotsV = {0, 0, 1, 1};
    plane.cvs = {{0, 0, 0}, {0, 2, 0}, {4, 0, 0}, {4, 2, 0}};
    struct Case {
        Imath::V3d query;
        double u, v;
        double distance;
    } cases[] = {
        {{1.0, 1.4, 3.0}, 0.25, 0.7, 3.0},
        {{6.0, 1.0, -1.0}, 1.0, 0.5, std::sqrt(5.0)},
        {{-1.0, -1.0, 0.0}, 0.0, 0.0, std::sqrt(2.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.u << ", " << c.v);
        ClosestPoint result;
        ASSERT_TRUE(closestPointOnSurface(plane, c.query, result));
        EXPECT_NEAR(result.parameter.u, c.u, 1e-12);
        EXPECT_NEAR(result.parameter.v, c.v, 1e-12);
        EXPECT_NEAR(result.distance, c.distance, 1e-12);
    }
}

// Every failing call must return its own status and leave the output exactly as
// default-constructed.
TEST_F(ClosestPoints, FailuresLeaveTheResultUntouched) {
    MObject transform = createTransform("notASurface", Imath::M44d());
    MNurbsIntersector created;
    ASSERT_TRUE(created.create(sphere));
    MNurbsIntersector uncreated;
    MMatrix notFinite;
    // A NaN in the translation row makes the matrix not finite.
    notFinite.matrix[3][0] = std::nan("");
    MObject null;
    struct Case {
        const char* what;
        const MNurbsIntersector* intersector;
        MPoint query;
        double maxDistance;
        MStatus::MStatusCode status;
    } cases[] = {
        {"before create", &uncreated, MPoint(0, 0, 2), 1e300, MStatus::kFailure},
        {"a point that is not finite", &created, MPoint(0, std::nan(""), 2), 1e300, MStatus::kInvalidParameter},
        {"an infinite point", &created, MPoint(INFINITY, 0, 2), 1e300, MStatus::kInvalidParameter},
        {"beyond the maximum distance", &created, MPoint(0, 0, 5), 1.0, MStatus::kFailure},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MPointOnNurbs result;
        EXPECT_EQ(c.intersector->getClosestPoint(c.query, result, c.maxDistance), c.status);
        // A default MPoint is the origin with w = 1, which is also what getUV must still return.
        EXPECT_EQ(result.getPoint(), MPoint());
        EXPECT_EQ(result.getUV(), MPoint(0, 0, 0, 1));
    }
    // Each refused create keeps the intersector uncreated, even after three attempts.
    MNurbsIntersector refused;
    EXPECT_EQ(refused.create(transform), MStatus::kInvalidParameter);
    EXPECT_EQ(refused.create(null), MStatus::kInvalidParameter);
    EXPECT_EQ(refused.create(sphere, notFinite), MStatus::kInvalidParameter);
    EXPECT_FALSE(refused.isCreated());

    // Neither a NaN parameter nor a transform in place of a surface may write the output point.
    MPoint untouched(7, 8, 9);
    MFnNurbsSurface fn(sphere);
    EXPECT_EQ(fn.getPointAtParam(std::nan(""), 1.0, untouched, MSpace::kWorld), MStatus::kInvalidParameter);
    EXPECT_EQ(MFnNurbsSurface(transform).getPointAtParam(1.0, 1.0, untouched), MStatus::kInvalidParameter);
    EXPECT_EQ(untouched, MPoint(7, 8, 9));
}

// A zero, negative, NaN or infinite radius each yields a null object.
TEST_F(ClosestPoints, SphereFactoryRefusesABadRadius) {
    for (double radius : std::vector<double>{0.0, -1.0, std::nan(""), INFINITY}) {
        SCOPED_TRACE(radius);
        EXPECT_TRUE(createSphere("bad", radius).isNull());
    }
    double startU = 0, endU = 0, startV = 0, endV = 0;
    ASSERT_TRUE(MFnNurbsSurface(sphere).getKnotDomain(startU, endU, startV, endV));
    // Exact lengths 2 and 4 give the u and v ranges that the UV bounds in the first test rely on.
    EXPECT_EQ(endU - startU, 2.0);
    EXPECT_EQ(endV - startV, 4.0);
}
