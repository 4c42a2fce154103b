// Rigs in cases: transforms with matrices, meshes, curves, spheres and NURBS surfaces
// placed under DAG parents, the node's declared plugs, connections between plugs, and the
// node's geometry inputs held to what their connections carry.
#include <ImathVec.h>
#include <gxplatform/SceneGeometry.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnMesh.h>
#include <maya/MFnNurbsCurve.h>
#include <maya/MFnNurbsSurface.h>
#include <maya/MPointArray.h>

#include <vector>

#include "host/CaseRunner.h"
#include "tests/support/SceneFixture.h"

using namespace gxhost;

namespace {

// The minimal node beside "rig", a transform that scales by 2 and moves by (1, 2, 3);
// the rows add their objects after these two.
Json rigCase(const char* extraScene, const char* connections) {
    // With an empty operation list, running the case only builds the scene and makes the
    // connections.
    Json document = {{"library", MINIMAL_NODE_LIBRARY}, {"node", "minimal1"}, {"operations", Json::array()}};
    // The rig matrix is given row by row, with the translation in the last row. A point p under
    // "rig" therefore lands at 2p + (1, 2, 3). For example, the mesh point (1, 0, 0) lands at (3,
    // 2, 3).
    document["scene"] = Json::parse(R"([
        {"name": "minimal1", "type": "minimalNode"},
        {"name": "rig", "dag": true, "matrix": [2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 1, 2, 3, 1]}])");
    // Extra objects come after minimal1 and rig, so the first extra object sits at scene[2], the
    // index the fault rows expect.
    for (const auto& object : Json::parse(extraScene)) document["scene"].push_back(object);
    // A null pointer leaves the "connections" field out altogether instead of giving it as empty.
    if (connections) document["connections"] = Json::parse(connections);
    return document;
}

// Reads and runs the case; the scene stays until the fixture resets it.
void runRigCase(Json document) {
    // parseCase checks the document and throws CaseError on the first fault. Building the CaseRun
    // makes the scene objects and connections, and can throw too, as in the "already connected"
    // row.
    const Case input = parseCase(document, ".");
    // Only the scene the run leaves behind matters, so the run object is made and then let go.
    CaseRun run(input);
}

// Copies the x, y and z of each point into Imath vectors so they can be compared by distance.
std::vector<Imath::V3d> pointsOf(const MPointArray& array) {
    std::vector<Imath::V3d> points;
    for (unsigned int i = 0; i < array.length(); ++i) points.emplace_back(array[i].x, array[i].y, array[i].z);
    return points;
}

// What a shape shows of its place in the world: a mesh's points, a curve's CVs, a
// surface's points at `params`, any other node's world translation.
std::vector<Imath::V3d> worldPoints(const MObject& node, const std::vector<Imath::V2d>& params) {
    // Dispatches on the Maya node type, and only one branch applies to a given node. A type with
    // no branch and no transform match gives an empty list, which fails the size check.
    const std::string type = gxplatform::nodeType(node);
    MPointArray array;
    if (type == "mesh") MFnMesh(node).getPoints(array, MSpace::kWorld);
    if (type == "nurbsCurve") MFnNurbsCurve(node).getCVs(array, MSpace::kWorld);
    if (type == "nurbsSurface") {
        for (const auto& uv : params) {
            // The return status of getPointAtParam is not checked. Starting from a far-off point
            // means a failed lookup cannot pass the 1e-12 comparison by chance.
            MPoint point(-99.0, -99.0, -99.0);
            MFnNurbsSurface(node).getPointAtParam(uv.x, uv.y, point, MSpace::kWorld);
            array.append(point);
        }
    }
    // A transform has no points, so its world translation stands in for its place in the world.
    if (type == "transform") return {gxplatform::worldMatrix(node).translation()};
    return pointsOf(array);
}

using RigCase = SceneTest;

// Builds one shape under "rig" for each row and compares its world points, or its world
// translation, with the expected ones.
TEST_F(RigCase, ShapesLandWhereTheCaseSays) {
    struct Case {
        const char* name;
        // A sphere or surface row needs no "dag" flag. The sphere row that gives its own type and
        // flag must agree with what the sphere implies.
        const char* object;  // one scene object under "rig", named "shape"
        const char* type;
        std::vector<Imath::V2d> params;  // surfaces: where to take the points
        std::vector<Imath::V3d> world;
    };
    // Used by the rational surface row. All four bilinear basis values are 1/4 at (0.5, 0.5), so
    // the weighted sum is ((0,0,0) + (0,0,1) + (1,0,0) + 3·(1,0,1)) / 6 = (2/3, 0, 2/3). Under the
    // rig this becomes (1 + 4/3, 2, 3 + 4/3).
    const double third = 2.0 / 3.0;
    // Worked points under p → 2p + (1, 2, 3). A shape with its own local translation (0, 0, 1)
    // puts the origin at (1, 2, 5), and its CV (1, 1, 1) at (3, 4, 7). The sphere of radius 0.5 at
    // (1, 2) is local (0, 0, 0.5), which lands at (1, 2, 4). Its south pole (0, −0.5, 0) lands at
    // (1, 1, 3). In the closed surface, v = 1.5 wraps to 0.5. In the open surface, it clamps to 1,
    // which gives (0, 0, 1) and lands at (1, 2, 5).
    const Case cases[] = {
        {"transform",
         R"({"name": "shape", "dag": true, "parent": "rig",
                          "matrix": [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1]})",
         "transform",
         {},
         {{1, 2, 5}}},
        {"mesh",
         R"({"name": "shape", "parent": "rig", "mesh": {"points": [[1, 0, 0], [0, 1, 0]]}})",
         "mesh",
         {},
         {{3, 2, 3}, {1, 4, 3}}},
        {"curve with its own matrix",
         R"({"name": "shape", "parent": "rig", "matrix": [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1],
             "curve": {"cvs": [[0, 0, 0], [1, 1, 1]], "degree": 1, "knots": [0, 0, 1, 1]}})",
         "nurbsCurve",
         {},
         {{1, 2, 5}, {3, 4, 7}}},
        {"sphere given its own type and DAG flag",
         R"({"name": "shape", "parent": "rig", "type": "nurbsSurface", "dag": true, "sphere": {"radius": 1}})",
         "nurbsSurface",
         {{1, 2}},
         {{1, 2, 5}}},
        {"sphere: front, south pole, +X",
         R"({"name": "shape", "parent": "rig", "sphere": {"radius": 0.5}})",
         "nurbsSurface",
         {{1, 2}, {0, 0}, {1, 1}},
         {{1, 2, 4}, {1, 1, 3}, {2, 2, 3}}},
        // Bilinear, one heavy corner: the middle is pulled to (2/3, 0, 2/3); v wraps.
        {"rational surface, closed in v",
         R"({"name": "shape", "parent": "rig", "surface": {
               "degreeU": 1, "degreeV": 1, "knotsU": [0, 0, 1, 1], "knotsV": [0, 0, 1, 1],
               "cvs": [[[0, 0, 0], [0, 0, 1]], [[1, 0, 0], [1, 0, 1]]], "weights": [[1, 1], [1, 3]],
               "closedV": true}})",
         "nurbsSurface",
         {{0.5, 0.5}, {0, 1.5}},
         {{1 + 2 * third, 2, 3 + 2 * third}, {1, 2, 4}}},
        {"open surface clamps",
         R"({"name": "shape", "parent": "rig", "surface": {
               "degreeU": 1, "degreeV": 1, "knotsU": [0, 0, 1, 1], "knotsV": [0, 0, 1, 1],
               "cvs": [[[0, 0, 0], [0, 0, 1]], [[1, 0, 0], [1, 0, 1]]]}})",
         "nurbsSurface",
         {{0, 1.5}},
         {{1, 2, 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row names its object "shape", so the scene must be emptied before each row.
        gxplatform::resetScene();
        // The row holds a single object, so it is wrapped in brackets to make the scene array that
        // rigCase expects.
        runRigCase(rigCase((std::string("[") + c.object + "]").c_str(), nullptr));
        const MObject shape = gxplatform::findNode("shape");
        // ASSERT returns from the whole test, so a missing shape skips the remaining rows too.
        ASSERT_FALSE(shape.isNull());
        EXPECT_EQ(gxplatform::nodeType(shape), c.type);
        // Checks that the shape was put under "rig", which the expected world points depend on.
        EXPECT_EQ(gxplatform::nodeName(gxplatform::parentOf(shape)), "rig");
        const std::vector<Imath::V3d> world = worldPoints(shape, c.params);
        // The point counts must match before comparing, or indexing c.world could run past its
        // end.
        ASSERT_EQ(world.size(), c.world.size());
        // Points are compared by distance within 1e-12, which allows for rounding in the world
        // transforms.
        for (std::size_t i = 0; i < world.size(); ++i)
            EXPECT_LT((world[i] - c.world[i]).length(), 1e-12) << "point " << i;
    }
}

TEST_F(RigCase, CurveKeepsItsDegreeAndCvCount) {
    // Neither curve gives knots. "lid" gives degree 2 with its minimum of 3 CVs, and "line" gives
    // no degree.
    runRigCase(rigCase(R"([{"name": "lid", "curve": {"cvs": [[0, 0, 0], [1, 0, 0], [2, 0, 0]], "degree": 2}},
                           {"name": "line", "curve": {"cvs": [[0, 0, 0], [1, 0, 0], [2, 0, 0], [3, 0, 0]]}}])",
                       nullptr));
    EXPECT_EQ(MFnNurbsCurve(gxplatform::findNode("lid")).degree(), 2);
    EXPECT_EQ(MFnNurbsCurve(gxplatform::findNode("lid")).numCVs(), 3);
    // A curve with no degree gets degree 3, and "line" has the 4 CVs that degree 3 needs.
    EXPECT_EQ(MFnNurbsCurve(gxplatform::findNode("line")).degree(), 3);
}

// The node's plugs follow its declarations, so a connection into a declared attribute
// is what the node finds through its own plugs.
TEST_F(RigCase, ConnectionsReachTheNodesDeclaredPlugs) {
    // Connects a curve's translateX into count, and the sphere's message into label.
    runRigCase(rigCase(R"([{"name": "lid", "parent": "rig", "curve": {"cvs": [[0, 0, 0], [1, 0, 0]], "degree": 1}},
                           {"name": "ball", "sphere": {"radius": 1}}])",
                       R"([["lid.translateX", "minimal1.count"], ["ball.message", "minimal1.label"]])"));
    const MFnDependencyNode node(gxplatform::findNode("minimal1"));
    // The declared attributes must exist on the node before their plugs' sources can be checked.
    ASSERT_FALSE(node.attribute("count").isNull());
    ASSERT_FALSE(node.attribute("label").isNull());
    const MPlug count = node.findPlug("count");
    // source() returns the upstream plug, so its node must be the curve that was connected.
    EXPECT_EQ(gxplatform::nodeName(count.source().node()), "lid");
    EXPECT_EQ(gxplatform::plugAttribute(count.source()), "translateX");
    EXPECT_EQ(gxplatform::nodeName(node.findPlug("label").source().node()), "ball");
}

TEST_F(RigCase, MalformedRigNamesItsPlace) {
    struct Case {
        const char* scene;        // objects after minimal1 and rig: they start at scene[2]
        const char* connections;  // null: none
        // Compared exactly, unlike the substring check in the error tests, so any change to the
        // wording breaks the row.
        const char* place;
        const char* problem;
    };
    // Counts behind the messages: a curve of degree d with n CVs needs n + d + 1 knots. For
    // example, 2 CVs at degree 1 need 4 knots. A U direction of degree 2 needs at least 3 CV rows,
    // and the rows give only 2. "value 2" and "point 3" count in row order through the 2×2 weights
    // and cvs.
    const Case cases[] = {
        // Matrices and shapes.
        {R"([{"name": "n", "matrix": [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1]}])", nullptr, "scene[2].matrix",
         "only a DAG node (\"dag\": true) has a matrix"},
        {R"([{"name": "t", "dag": true, "matrix": [1, 0, 0]}])", nullptr, "scene[2].matrix",
         "expected 16 numbers, found 3"},
        {R"([{"name": "s", "mesh": {"points": []}, "sphere": {"radius": 1}}])", nullptr, "scene[2].sphere",
         "a scene object holds one geometry, and \"mesh\" is given too"},
        {R"([{"name": "s", "curve": {"cvs": [[0, 0, 0], [1, 0, 0]], "degree": 1}, "surface": {}}])", nullptr,
         "scene[2].surface", "a scene object holds one geometry, and \"curve\" is given too"},
        {R"([{"name": "s", "dag": true, "meshes": {"points": []}}])", nullptr, "scene[2].meshes", "unknown field"},
        {R"([{"name": "s", "dag": true, "Matrix": []}])", nullptr, "scene[2].Matrix", "unknown field"},
        {R"([{"name": "s", "dag": false, "sphere": {"radius": 1}}])", nullptr, "scene[2].dag",
         "a sphere is a DAG node"},
        {R"([{"name": "s", "type": "transform", "curve": {"cvs": [[0, 0, 0], [1, 0, 0]], "degree": 1}}])", nullptr,
         "scene[2].type", "a curve makes a \"nurbsCurve\" node, not \"transform\""},
        {R"([{"name": "s", "parent": "ghost", "sphere": {"radius": 1}}])", nullptr, "scene[2].parent",
         "no scene object named \"ghost\" before this one"},
        // Meshes.
        {R"([{"name": "m", "mesh": {}}])", nullptr, "scene[2].mesh.points", "missing"},
        {R"([{"name": "m", "mesh": {"points": [[0, 0]]}}])", nullptr, "scene[2].mesh.points[0]",
         "expected 3 numbers, found 2"},
        {R"([{"name": "m", "mesh": {"points": [], "faces": []}}])", nullptr, "scene[2].mesh.faces", "unknown field"},
        // Curves.
        {R"([{"name": "c", "curve": {"cvs": [[0, 0, 0], [1, 0, 0]], "degree": 0}}])", nullptr, "scene[2].curve.degree",
         "expected a degree of 1 to 7, found 0"},
        {R"([{"name": "c", "curve": {"cvs": [[0, 0, 0], [1, 0, 0], [2, 0, 0]]}}])", nullptr, "scene[2].curve.cvs",
         "a curve of degree 3 needs at least 4 CVs, found 3"},
        {R"([{"name": "c", "curve": {"cvs": [[0, 0, 0], [1, 0, 0]], "degree": 1, "knots": [0, 1]}}])", nullptr,
         "scene[2].curve.knots", "expected 4 knots (CVs + degree + 1), found 2"},
        {R"([{"name": "c", "curve": {"cvs": [[0, 0, 0], [1, 0, 0]], "degree": 1, "knots": [0, 0, 1, 0.5]}}])", nullptr,
         "scene[2].curve.knots[3]", "below the knot before"},
        {R"([{"name": "c", "curve": {"cvs": [[0, 0, 0], [1, 0, 0]], "degree": 1, "knots": [0, 0, 1, "inf"]}}])",
         nullptr, "scene[2].curve.knots[3]", "expected a finite knot"},
        // Spheres.
        {R"([{"name": "e", "sphere": {}}])", nullptr, "scene[2].sphere.radius", "missing"},
        {R"([{"name": "e", "sphere": {"radius": 0}}])", nullptr, "scene[2].sphere.radius",
         "expected a finite radius above 0"},
        {R"([{"name": "e", "sphere": {"radius": "nan"}}])", nullptr, "scene[2].sphere.radius",
         "expected a finite radius above 0"},
        // General surfaces.
        {R"([{"name": "p", "surface": {"degreeU": 1, "knotsU": [0, 0, 1, 1], "knotsV": [0, 0, 1, 1],
                "cvs": [[[0, 0, 0], [0, 0, 1]], [[1, 0, 0], [1, 0, 1]]]}}])",
         nullptr, "scene[2].surface.degreeV", "missing"},
        {R"([{"name": "p", "surface": {"degreeU": 8, "degreeV": 1}}])", nullptr, "scene[2].surface.degreeU",
         "expected a degree of 1 to 7, found 8"},
        {R"([{"name": "p", "surface": {"degreeU": 1, "degreeV": 1, "knotsU": [0, 0, 1, 1], "knotsV": [0, 0, 1, 1],
                "cvs": [[[0, 0, 0], [0, 0, 1]], [[1, 0, 0]]]}}])",
         nullptr, "scene[2].surface.cvs[1]", "expected 2 values like the first row of cvs, found 1"},
        {R"([{"name": "p", "surface": {"degreeU": 2, "degreeV": 1, "knotsU": [0, 0, 1, 1], "knotsV": [0, 0, 1, 1],
                "cvs": [[[0, 0, 0], [0, 0, 1]], [[1, 0, 0], [1, 0, 1]]]}}])",
         nullptr, "scene[2].surface.cvs", "numCVsU: 2, at least degree + 1 (3) expected"},
        {R"([{"name": "p", "surface": {"degreeU": 1, "degreeV": 1, "knotsU": [0, 1, 1], "knotsV": [0, 0, 1, 1],
                "cvs": [[[0, 0, 0], [0, 0, 1]], [[1, 0, 0], [1, 0, 1]]]}}])",
         nullptr, "scene[2].surface.knotsU", "3 values, 4 expected"},
        {R"([{"name": "p", "surface": {"degreeU": 1, "degreeV": 1, "knotsU": [0, 0, 1, 1], "knotsV": [0, 0, 0, 0],
                "cvs": [[[0, 0, 0], [0, 0, 1]], [[1, 0, 0], [1, 0, 1]]]}}])",
         nullptr, "scene[2].surface.knotsV", "the parameter domain is empty"},
        {R"([{"name": "p", "surface": {"degreeU": 1, "degreeV": 1, "knotsU": [0, 0, 1, 1], "knotsV": [0, 0, 1, 1],
                "cvs": [[[0, 0, 0], [0, 0, 1]], [[1, 0, 0], [1, 0, 1]]], "weights": [[1, 1]]}}])",
         nullptr, "scene[2].surface.weights", "expected 2 rows like cvs, found 1"},
        {R"([{"name": "p", "surface": {"degreeU": 1, "degreeV": 1, "knotsU": [0, 0, 1, 1], "knotsV": [0, 0, 1, 1],
                "cvs": [[[0, 0, 0], [0, 0, 1]], [[1, 0, 0], [1, 0, 1]]], "weights": [[1, 1], [0, 1]]}}])",
         nullptr, "scene[2].surface.weights", "value 2 is not a positive number"},
        {R"([{"name": "p", "surface": {"degreeU": 1, "degreeV": 1, "knotsU": [0, 0, 1, 1], "knotsV": [0, 0, 1, 1],
                "cvs": [[[0, 0, 0], [0, 0, 1]], [[1, 0, 0], [1, "nan", 1]]]}}])",
         nullptr, "scene[2].surface.cvs", "point 3 is not finite"},
        {R"([{"name": "p", "surface": {"closed": true}}])", nullptr, "scene[2].surface.closed", "unknown field"},
        // Connections.
        {R"([{"name": "e", "sphere": {"radius": 1}}])", R"({"e": "minimal1"})", "connections",
         "expected an array, found an object"},
        {R"([{"name": "e", "sphere": {"radius": 1}}])", R"([["e.worldSpace[0]"]])", "connections[0]",
         "expected a pair [source, destination], found 1 elements"},
        {R"([{"name": "e", "sphere": {"radius": 1}}])", R"([["e", "minimal1.count"]])", "connections[0][0]",
         "expected a plug \"node.attribute\", found \"e\""},
        {R"([{"name": "e", "sphere": {"radius": 1}}])", R"([["e.worldSpace[0]", "minimal1."]])", "connections[0][1]",
         "expected a plug \"node.attribute\", found \"minimal1.\""},
        {R"([{"name": "e", "sphere": {"radius": 1}}])", R"([["ghost.worldSpace[0]", "minimal1.count"]])",
         "connections[0][0]", "no scene object named \"ghost\""},
        {R"([{"name": "e", "sphere": {"radius": 1}}])", R"([["e.worldSpace[0]", "minimal1.cuont"]])",
         "connections[0][1]", "\"minimal1\" has no plug \"cuont\""},
        {R"([{"name": "e", "sphere": {"radius": 1}}])", R"([["e.worldSpace[0]", "minimal1.count[0]"]])",
         "connections[0][1]", "\"minimal1\" has no plug \"count[0]\""},
        {R"([{"name": "e", "sphere": {"radius": 1}}])", R"([["minimal1.count", "minimal1.count"]])", "connections[0]",
         "a plug cannot be connected to itself"},
        {R"([{"name": "e", "sphere": {"radius": 1}}, {"name": "f", "sphere": {"radius": 1}}])",
         R"([["e.message", "minimal1.count"], ["f.message", "minimal1.count"]])", "connections[1][1]",
         "\"minimal1.count\" is already connected"},
    };
    for (const auto& c : cases) {
        // Traces by place, though a few rows share the same place, so the problem text tells those
        // apart.
        SCOPED_TRACE(c.place);
        // Rows reuse the same object names, so each row starts from an empty scene.
        gxplatform::resetScene();
        try {
            runRigCase(rigCase(c.scene, c.connections));
            // Reached only when both parsing and building the scene accepted the faulty rig.
            ADD_FAILURE() << "no fault";
        } catch (const CaseError& e) {
            EXPECT_EQ(e.place(), c.place);
            EXPECT_EQ(e.problem(), c.problem);
        }
    }
}

// The geometry node beside a shape of each geometry (two spheres), a "mesh" that holds no
// geometry and the transform "rig"; the rows give the connections and the values.
Json geometryCase(const char* connections, const char* values) {
    // Every row gets the same scene. "body" is a mesh under "rig", "lid" is a curve, and "ball"
    // and "ball2" are spheres. "hollow" is a mesh node given no geometry, so its worldMesh carries
    // nothing.
    Json document = {{"library", GEOMETRY_NODE_LIBRARY}, {"node", "geometry1"}, {"operations", Json::array()}};
    document["scene"] = Json::parse(R"([
        {"name": "geometry1", "type": "geometryNode"},
        {"name": "rig", "dag": true},
        {"name": "body", "parent": "rig", "mesh": {"points": [[0, 0, 0]]}},
        {"name": "lid", "curve": {"cvs": [[0, 0, 0], [1, 0, 0]], "degree": 1}},
        {"name": "ball", "sphere": {"radius": 1}},
        {"name": "ball2", "sphere": {"radius": 2}},
        {"name": "hollow", "dag": true, "type": "mesh"}])");
    // Both arguments must be valid JSON text, so rows pass "[]" or "{}" when they have no
    // connections or values.
    document["connections"] = Json::parse(connections);
    document["values"] = Json::parse(values);
    return document;
}

// A geometry value is the shape its connection carries: filled in when the case leaves it
// out, kept when it names that shape, null without a connection. An element of a compound
// array is the plug's element of the same physical index, as the node reads it. An entry of
// another class, without a value or removed stays as the case made it.
TEST_F(RigCase, GeometryValuesAreWhatTheirConnectionsCarry) {
    // One check on the run's result.
    struct Entry {
        // A JSON pointer into the result's "values". For example,
        // "/geometryNode__items/values/0/geometryNode__items__itemMesh" reaches the mesh of the
        // compound's first element.
        const char* pointer;   // into the result's values
        const char* expected;  // the entry; null: no entry
    };
    struct Case {
        const char* name;
        const char* connections;
        const char* values;
        std::vector<Entry> entries;
    };
    // The form an unconnected geometry value takes in the result: a null value and an empty index
    // list.
    const char* const nullMesh = R"({"class": "GxMesh", "value": null, "indices": []})";
    const char* const nullSurface = R"({"class": "GxNurbsSurface", "value": null, "indices": []})";
    // In "elements", element 0 is filled from its connections. Element 1's "ball2" matches its
    // connection and is kept, while its unconnected mesh becomes null. The top-level surface is
    // absent from the values, has no connection, and comes back null. In "the first element is the
    // first that exists", logical index 3 is the only element the connection creates, so it is
    // values[0].
    const Case cases[] = {
        {"connected, left out",
         R"([["body.worldMesh[0]", "geometry1.mesh"], ["ball.worldSpace[0]", "geometry1.surface"]])",
         R"({})",
         {{"/geometryNode__mesh", R"({"class": "GxMesh", "value": "body", "indices": []})"},
          {"/geometryNode__surface", R"({"class": "GxNurbsSurface", "value": "ball", "indices": []})"}}},
        {"connected, named",
         R"([["ball.worldSpace[0]", "geometry1.surface"]])",
         R"({"geometryNode__surface": {"class": "GxNurbsSurface", "value": "ball", "indices": [2]}})",
         {{"/geometryNode__surface", R"({"class": "GxNurbsSurface", "value": "ball", "indices": [2]})"}}},
        {"unconnected",
         R"([])",
         R"({"geometryNode__mesh": {"class": "GxMesh", "value": null}})",
         {{"/geometryNode__mesh", nullMesh}, {"/geometryNode__surface", nullSurface}}},
        {"elements",
         R"([["ball.worldSpace[0]", "geometry1.items[0].itemSurface"], ["body.worldMesh[0]", "geometry1.items[0].itemMesh"],
             ["ball2.worldSpace[0]", "geometry1.items[1].itemSurface"]])",
         R"({"geometryNode__items": {"class": "GxCompound", "values": [
               {}, {"geometryNode__items__itemSurface": {"class": "GxNurbsSurface", "value": "ball2"}}, {}]}})",
         {{"/geometryNode__items/values/0/geometryNode__items__itemSurface",
           R"({"class": "GxNurbsSurface", "value": "ball", "indices": []})"},
          {"/geometryNode__items/values/0/geometryNode__items__itemMesh",
           R"({"class": "GxMesh", "value": "body", "indices": []})"},
          {"/geometryNode__items/values/1/geometryNode__items__itemSurface",
           R"({"class": "GxNurbsSurface", "value": "ball2", "indices": []})"},
          {"/geometryNode__items/values/1/geometryNode__items__itemMesh", nullMesh},
          {"/geometryNode__items/values/2/geometryNode__items__itemSurface", nullSurface},
          {"/geometryNode__surface", nullSurface}}},
        {"the first element is the first that exists",
         R"([["ball2.worldSpace[0]", "geometry1.items[3].itemSurface"]])",
         R"({"geometryNode__items": {"class": "GxCompound", "values": [{}]}})",
         {{"/geometryNode__items/values/0/geometryNode__items__itemSurface",
           R"({"class": "GxNurbsSurface", "value": "ball2", "indices": []})"}}},
        {"another class",
         R"([["ball.worldSpace[0]", "geometry1.surface"]])",
         R"({"geometryNode__surface": {"class": "GxString", "value": "ball2"}})",
         {{"/geometryNode__surface", R"({"class": "GxString", "value": "ball2", "values": [], "indices": []})"}}},
        {"no value",
         R"([["ball.worldSpace[0]", "geometry1.surface"]])",
         R"({"geometryNode__surface": {"class": null}})",
         {{"/geometryNode__surface", R"({"class": null})"}}},
        {"removed",
         R"([["body.worldMesh[0]", "geometry1.mesh"]])",
         R"({"geometryNode__mesh": {"removed": true}})",
         {{"/geometryNode__mesh", nullptr}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row rebuilds the same scene names, so the previous row's objects must go first.
        gxplatform::resetScene();
        Json document = geometryCase(c.connections, c.values);
        // Unlike runRigCase, this keeps the run's result, whose values hold the geometry entries
        // after they were filled in and checked.
        const Json result = runCase(parseCase(document, "."));
        const Json& values = result["values"];
        for (const auto& entry : c.entries) {
            const Json::json_pointer pointer(entry.pointer);
            if (!entry.expected) {
                // A null expectation means the entry must be absent, as it is for a value the case
                // removed.
                EXPECT_FALSE(values.contains(pointer)) << entry.pointer;
                continue;
            }
            // ASSERT ends the whole test when an entry is missing, because at() would throw on a
            // pointer that does not resolve.
            ASSERT_TRUE(values.contains(pointer)) << entry.pointer;
            // Compared as parsed JSON, so key order and spacing in the expected text do not
            // matter.
            EXPECT_EQ(values.at(pointer), Json::parse(entry.expected)) << entry.pointer;
        }
    }
}

// What Maya refuses: a connection from what does not carry the attribute's geometry, and a
// geometry value that its connection does not carry.
TEST_F(RigCase, GeometryInputsMayaRefusesNameTheirPlace) {
    // Each row either makes a connection that the plugs' geometry types do not allow, or gives a
    // geometry value that its connection does not carry. Either must be refused with an exact
    // place and message.
    struct Case {
        const char* connections;
        const char* values;
        const char* place;
        const char* problem;
    };
    // When the source node has the right geometry but the wrong plug, the message points to the
    // plug to use, as with "ball.message" or "lid.worldSpace[1]". When a value names an
    // unconnected object that has the right geometry, the message names its plug. When the object
    // lacks that geometry, as "rig" does, only the kind of plug is named. The values[1] in a place
    // is the compound's element at physical index 1, and it matches items[1].
    const Case cases[] = {
        // Connections.
        {R"([["body.worldMesh[0]", "geometry1.curve"]])", "{}", "connections[0]",
         "\"geometry1.curve\" takes a nurbsCurve, and \"body.worldMesh[0]\" carries a mesh"},
        {R"([["ball.worldSpace[0]", "geometry1.mesh"]])", "{}", "connections[0]",
         "\"geometry1.mesh\" takes a mesh, and \"ball.worldSpace[0]\" carries a nurbsSurface"},
        {R"([["ball.worldSpace[0]", "geometry1.surface"], ["lid.worldSpace[0]", "geometry1.items[0].itemSurface"]])",
         "{}", "connections[1]",
         "\"geometry1.items[0].itemSurface\" takes a nurbsSurface, and \"lid.worldSpace[0]\" carries a nurbsCurve"},
        {R"([["body.worldMesh[0]", "geometry1.items[2].itemCurve"]])", "{}", "connections[0]",
         "\"geometry1.items[2].itemCurve\" takes a nurbsCurve, and \"body.worldMesh[0]\" carries a mesh"},
        {R"([["rig.worldMatrix", "geometry1.curve"]])", "{}", "connections[0]",
         "\"geometry1.curve\" takes a nurbsCurve, and \"rig.worldMatrix\" carries no geometry"},
        {R"([["hollow.worldMesh[0]", "geometry1.mesh"]])", "{}", "connections[0]",
         "\"geometry1.mesh\" takes a mesh, and \"hollow.worldMesh[0]\" carries no geometry"},
        {R"([["body.worldSpace[0]", "geometry1.curve"]])", "{}", "connections[0]",
         "\"geometry1.curve\" takes a nurbsCurve, and \"body.worldSpace[0]\" carries no geometry"},
        {R"([["geometry1.message", "geometry1.items[0].itemMesh"]])", "{}", "connections[0]",
         "\"geometry1.items[0].itemMesh\" takes a mesh, and \"geometry1.message\" carries no geometry"},
        {R"([["ball.message", "geometry1.surface"]])", "{}", "connections[0]",
         "\"geometry1.surface\" takes a nurbsSurface: connect \"ball.worldSpace[0]\", not \"ball.message\""},
        {R"([["body.worldSpace[0]", "geometry1.mesh"]])", "{}", "connections[0]",
         "\"geometry1.mesh\" takes a mesh: connect \"body.worldMesh[0]\", not \"body.worldSpace[0]\""},
        {R"([["lid.worldSpace[1]", "geometry1.curve"]])", "{}", "connections[0]",
         "\"geometry1.curve\" takes a nurbsCurve: connect \"lid.worldSpace[0]\", not \"lid.worldSpace[1]\""},
        {R"([["lid.worldSpace[0]", "geometry1.weight"]])", "{}", "connections[0]",
         "\"geometry1.weight\" takes no geometry, and \"lid.worldSpace[0]\" carries a nurbsCurve"},
        {R"([["body.worldMesh[0]", "geometry1.items[0]"]])", "{}", "connections[0]",
         "\"geometry1.items[0]\" takes no geometry, and \"body.worldMesh[0]\" carries a mesh"},
        // Values without a connection.
        {"[]", R"({"geometryNode__mesh": {"class": "GxMesh", "value": "body"}})",
         "values[\"geometryNode__mesh\"].value",
         "names \"body\", but nothing is connected to \"geometry1.mesh\": a geometry value is what its connection "
         "carries; connect \"body.worldMesh[0]\" or leave the value null"},
        {"[]", R"({"geometryNode__surface": {"class": "GxNurbsSurface", "value": "rig"}})",
         "values[\"geometryNode__surface\"].value",
         "names \"rig\", but nothing is connected to \"geometry1.surface\": a geometry value is what its connection "
         "carries; connect a nurbsSurface's \"worldSpace[0]\" or leave the value null"},
        {"[]",
         R"({"geometryNode__items": {"class": "GxCompound", "values": [
               {"geometryNode__items__itemSurface": {"class": "GxNurbsSurface", "value": "ball"}}]}})",
         "values[\"geometryNode__items\"].values[0][\"geometryNode__items__itemSurface\"].value",
         "names \"ball\", but nothing is connected to \"geometry1.items[0].itemSurface\": a geometry value is what its "
         "connection carries; connect \"ball.worldSpace[0]\" or leave the value null"},
        {R"([["ball.worldSpace[0]", "geometry1.items[0].itemSurface"]])",
         R"({"geometryNode__items": {"class": "GxCompound", "values": [
               {}, {"geometryNode__items__itemSurface": {"class": "GxNurbsSurface", "value": "ball"}}]}})",
         "values[\"geometryNode__items\"].values[1][\"geometryNode__items__itemSurface\"].value",
         "names \"ball\", but nothing is connected to \"geometry1.items[1].itemSurface\": a geometry value is what its "
         "connection carries; connect \"ball.worldSpace[0]\" or leave the value null"},
        // Values that their connection does not carry.
        {R"([["ball.worldSpace[0]", "geometry1.surface"]])",
         R"({"geometryNode__surface": {"class": "GxNurbsSurface", "value": "ball2"}})",
         "values[\"geometryNode__surface\"].value",
         "names \"ball2\", but \"geometry1.surface\" is connected to \"ball.worldSpace[0]\": a geometry value is what "
         "its connection carries; name \"ball\" or leave the value out"},
        {R"([["body.worldMesh[0]", "geometry1.mesh"]])",
         R"({"geometryNode__mesh": {"class": "GxMesh", "value": null}})", "values[\"geometryNode__mesh\"].value",
         "is null, but \"geometry1.mesh\" is connected to \"body.worldMesh[0]\": a geometry value is what its "
         "connection carries; name \"body\" or leave the value out"},
        {R"([["ball.worldSpace[0]", "geometry1.items[0].itemSurface"], ["ball2.worldSpace[0]", "geometry1.items[1].itemSurface"]])",
         R"({"geometryNode__items": {"class": "GxCompound", "values": [
               {"geometryNode__items__itemSurface": {"class": "GxNurbsSurface", "value": "ball"}},
               {"geometryNode__items__itemSurface": {"class": "GxNurbsSurface", "value": "ball"}}]}})",
         "values[\"geometryNode__items\"].values[1][\"geometryNode__items__itemSurface\"].value",
         "names \"ball\", but \"geometry1.items[1].itemSurface\" is connected to \"ball2.worldSpace[0]\": a geometry "
         "value is what its connection carries; name \"ball2\" or leave the value out"},
    };
    for (const auto& c : cases) {
        // The trace joins the place and the problem, because some rows share a place.
        SCOPED_TRACE(c.place + std::string(": ") + c.problem);
        // Each row rebuilds the same geometry scene, so the scene is emptied first.
        gxplatform::resetScene();
        try {
            // Used only to reach the fault. It throws from either parsing or building, wherever
            // the refusal happens.
            runRigCase(geometryCase(c.connections, c.values));
            ADD_FAILURE() << "no fault";
        } catch (const CaseError& e) {
            // Both the place and the whole problem must match exactly.
            EXPECT_EQ(e.place(), c.place);
            EXPECT_EQ(e.problem(), c.problem);
        }
    }
}

}  // namespace
