/*
 * Tests reading geometry and matrices through a three-level transform chain, rig scaled by 2, head
 * turned about Z, eye moved along X. The tests cover world and object reads of mesh points and
 * curve CVs, failed reads that leave the array unchanged, the inclusive, inverse, exclusive and
 * local matrices, reparenting, and nodes with no DAG path. The helpers build pure scale,
 * translation and rotation matrices. expectNear allows 1e-12 per coordinate but requires w to be
 * exactly 1.
 */
#include <ImathMatrix.h>
#include <maya/MDagPath.h>
#include <maya/MFnDagNode.h>
#include <maya/MFnMesh.h>
#include <maya/MFnNurbsCurve.h>
#include <maya/MPointArray.h>

#include <functional>

#include "tests/support/SceneFixture.h"

using namespace gxplatform;

namespace {

Imath::M44d translation(double x, double y, double z) {
    Imath::M44d m;
    m.setTranslation(Imath::V3d{x, y, z});
    return m;
}

Imath::M44d scaling(double s) {
    Imath::M44d m;
    m.setScale(s);
    return m;
}

// A quarter turn about +Z: (1, 0, 0) goes to (0, 1, 0).
Imath::M44d quarterTurnZ() {
    Imath::M44d m;
    m.setAxisAngle(Imath::V3d{0.0, 0.0, 1.0}, M_PI / 2.0);
    return m;
}

void expectNear(const MPoint& actual, const Imath::V3d& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-12);
    EXPECT_NEAR(actual.y, expected.y, 1e-12);
    EXPECT_NEAR(actual.z, expected.z, 1e-12);
    // Exactly 1, since points read back must already be cartesian.
    EXPECT_EQ(actual.w, 1.0);
}

// Root "rig" scaled by 2, "head" under it turned a quarter about Z, "eye" under that moved
// by (1, 0, 0): a point p of a shape under "eye" is ((p + (1,0,0)) turned) * 2 in the world.
class DagGeometry : public SceneTest {
protected:
    // Each createTransform takes its parent as the last argument, so rig is at the root, head
    // under rig and eye under head.
    void SetUp() override {
        SceneTest::SetUp();
        rig = createTransform("rig", scaling(2.0));
        head = createTransform("head", quarterTurnZ(), rig);
        eye = createTransform("eye", translation(1.0, 0.0, 0.0), head);
    }
    MObject rig, head, eye;
};

}  // namespace

TEST_F(DagGeometry, ShapesGiveObjectAndWorldPoints) {
    const std::vector<Imath::V3d> local = {{0.0, 0.0, 0.0}, {1.0, 2.0, 3.0}, {-1.0, 0.5, 0.0}};
    // Worked by hand from the chain above: (x, y, z) -> (-2y, 2(x + 1), 2z).
    const std::vector<Imath::V3d> world = {{0.0, 2.0, 0.0}, {-4.0, 4.0, 6.0}, {-1.0, 0.0, 0.0}};
    // The mesh and the curve share the same three local points, so one expected list serves both
    // in each space.
    MObject mesh = createMesh("meshShape", local, eye);
    MObject curve = createCurve("curveShape", CurveSpec{local, 2, {}}, eye);
    struct Case {
        MSpace::Space space;
        const std::vector<Imath::V3d>* expected;
    } cases[] = {{MSpace::kWorld, &world}, {MSpace::kObject, &local}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.space);
        MPointArray meshPoints;
        MPointArray curveCVs;
        ASSERT_TRUE(MFnMesh(mesh).getPoints(meshPoints, c.space));
        ASSERT_TRUE(MFnNurbsCurve(curve).getCVs(curveCVs, c.space));
        // The lengths are asserted before indexing, so a short array ends the case instead of
        // reading past its end.
        ASSERT_EQ(meshPoints.length(), 3u);
        ASSERT_EQ(curveCVs.length(), 3u);
        for (unsigned int i = 0; i < 3; ++i) {
            expectNear(meshPoints[i], (*c.expected)[i]);
            expectNear(curveCVs[i], (*c.expected)[i]);
        }
    }
    // The curve is expected to report degree 2 from its spec.
    EXPECT_EQ(MFnNurbsCurve(curve).degree(), 2);
    EXPECT_EQ(MFnMesh(mesh).numVertices(), 3);
}

// Each read aims the wrong function set or space at an object and must fail with kInvalidParameter
// without touching the array.
TEST_F(DagGeometry, WrongOrMissingShapesFailAndLeaveTheArray) {
    MObject mesh = createMesh("meshShape", {{1.0, 1.0, 1.0}}, eye);
    MObject curve = createCurve("curveShape", CurveSpec{{{1.0, 1.0, 1.0}}, 3, {}});
    // Two sentinel points. A failed read must neither clear nor resize the array.
    const MPointArray before(2, MPoint(7.0, 7.0, 7.0));
    struct Read {
        const char* what;
        std::function<MStatus(MPointArray&)> read;
    } reads[] = {
        {"mesh points of a curve", [&](MPointArray& a) { return MFnMesh(curve).getPoints(a, MSpace::kWorld); }},
        {"curve CVs of a mesh", [&](MPointArray& a) { return MFnNurbsCurve(mesh).getCVs(a, MSpace::kWorld); }},
        {"curve CVs of a transform", [&](MPointArray& a) { return MFnNurbsCurve(eye).getCVs(a, MSpace::kWorld); }},
        {"mesh points of the null object", [&](MPointArray& a) { return MFnMesh(MObject()).getPoints(a); }},
        {"an invalid space", [&](MPointArray& a) { return MFnMesh(mesh).getPoints(a, MSpace::kInvalid); }},
    };
    for (const Read& r : reads) {
        SCOPED_TRACE(r.what);
        // A fresh copy for each read keeps one case's effect out of the next.
        MPointArray array = before;
        EXPECT_EQ(r.read(array), MStatus::kInvalidParameter);
        ASSERT_EQ(array.length(), 2u);
        EXPECT_EQ(array[1], MPoint(7.0, 7.0, 7.0));
    }
}

// A mesh with no points is enough, because only its path and matrices are used.
TEST_F(DagGeometry, PathsCarryTheInclusiveMatrixAndItsInverse) {
    MObject shape = createMesh("meshShape", {}, eye);
    MDagPath path;
    ASSERT_TRUE(MFnDagNode(shape).getPath(path));
    EXPECT_EQ(path.node(), shape);
    struct Case {
        const char* what;
        MMatrix matrix;
        Imath::V3d point;
        Imath::V3d expected;
    } cases[] = {
        {"inclusive", path.inclusiveMatrix(), {1.0, 2.0, 3.0}, {-4.0, 4.0, 6.0}},
        {"inclusive inverse", path.inclusiveMatrixInverse(), {-4.0, 4.0, 6.0}, {1.0, 2.0, 3.0}},
        {"exclusive of the eye", MFnDagNode(eye).dagPath().exclusiveMatrix(), {1.0, 0.0, 0.0}, {0.0, 2.0, 0.0}},
        {"local of the eye", MFnDagNode(eye).transformationMatrix(), {0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // MPoint * MMatrix is the row-vector product, and cartesianize divides by w before
        // comparing.
        MPoint p = MPoint(c.point.x, c.point.y, c.point.z) * c.matrix;
        expectNear(p.cartesianize(), c.expected);
    }
}

// With eye directly under rig the quarter turn is gone: (1, 0, 0) + (1, 0, 0) = (2, 0, 0), scaled
// to (4, 0, 0).
TEST_F(DagGeometry, ReparentingMovesTheWorldPoints) {
    MObject shape = createMesh("meshShape", {{1.0, 0.0, 0.0}}, eye);
    setParent(eye, rig);  // out of the turned head
    MPointArray points;
    ASSERT_TRUE(MFnMesh(shape).getPoints(points, MSpace::kWorld));
    expectNear(points[0], Imath::V3d{4.0, 0.0, 0.0});
    setParent(rig, shape);  // under its own descendant: refused
    // Rig stays at the root: its parent is still the null object.
    EXPECT_EQ(parentOf(rig), MObject());
}

TEST_F(DagGeometry, NoDagNodeHasNoPathAndAnIdentityMatrix) {
    // A node created without a DAG parent has no path.
    MObject network = createNode("network1");
    MDagPath path;
    EXPECT_EQ(MFnDagNode(network).getPath(path), MStatus::kInvalidParameter);
    EXPECT_FALSE(path.isValid());
    MStatus status;
    // With no valid path the inverse is the identity, and the status reports kFailure.
    EXPECT_EQ(path.inclusiveMatrixInverse(&status), MMatrix::identity);
    EXPECT_EQ(status, MStatus::kFailure);
    // A singular matrix has no inverse: the identity stands in.
    setLocalMatrix(eye, scaling(0.0));
    ASSERT_TRUE(MFnDagNode(eye).getPath(path));
    EXPECT_EQ(path.inclusiveMatrixInverse(), MMatrix::identity);
}
