/*
 * Tests plug navigation on a node with an array of compounds, eyesData (children upperCurve,
 * lowerCurve, nurbsSphere), and a plain compound, offset. The fixture connects two curves into
 * element 3, and element 0 also exists. eye() picks elements by physical index, and childOf picks
 * children by attribute name. The tests cover names and paths, null plugs that stay null through
 * every further call, logical and physical order, connect, disconnect and delete, clashing
 * declarations, and lookup cost counted by plugIndexComparisons.
 */
#include <maya/MFnDependencyNode.h>
#include <maya/MPlug.h>

#include <cmath>

#include "tests/support/SceneFixture.h"

using namespace gxplatform;

namespace {

// An eyelid node with its per-eye compound array, as the node declares it (three of its
// children are enough here), and two curves connected into eye 1.
class Plugs : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        node = createNode("blinkShaper1", "blinkShaper");
        // The second spec field marks eyesData as an array. ElementsCountInLogicalOrder checks it
        // with isArray, and offset is refused element indices.
        ASSERT_TRUE(addAttribute(
            node,
            AttributeSpec{
                "eyesData", true, {{"upperCurve", false, {}}, {"lowerCurve", false, {}}, {"nurbsSphere", false, {}}}}));
        ASSERT_TRUE(addAttribute(node, AttributeSpec{"offset", false, {{"offsetX", false, {}}}}));
        upper = createCurve("upperShape", CurveSpec{});
        lower = createCurve("lowerShape", CurveSpec{});
        // Elements 3 and 0 exist (made in that order); physical order follows the logical one.
        ASSERT_TRUE(connect(plug(upper, "worldSpace[0]"), plug(node, "eyesData[3].upperCurve")));
        ASSERT_TRUE(connect(plug(lower, "worldSpace[0]"), plug(node, "eyesData[3].lowerCurve")));
        // Element 0 now sits at physical index 0 and element 3 at physical index 1.
        ASSERT_FALSE(plug(node, "eyesData[0]").isNull());
    }

    // Physical index order, not logical: eye(1) is logical element 3.
    MPlug eye(unsigned int physical) const {
        return MFnDependencyNode(node).findPlug("eyesData").elementByPhysicalIndex(physical);
    }
    MPlug childOf(const MPlug& element, const char* attribute) const {
        return element.child(MFnDependencyNode(node).attribute(attribute));
    }

    MObject node, upper, lower;
};

}  // namespace

TEST_F(Plugs, NavigationReachesTheConnectedCurve) {
    struct Case {
        unsigned int physical;
        const char* attribute;
        const char* name;
        const char* sourceNode;  // "" when nothing is connected
    } cases[] = {
        {1, "upperCurve", "blinkShaper1.eyesData[3].upperCurve", "upperShape"},
        {1, "lowerCurve", "blinkShaper1.eyesData[3].lowerCurve", "lowerShape"},
        {1, "nurbsSphere", "blinkShaper1.eyesData[3].nurbsSphere", ""},
        {0, "upperCurve", "blinkShaper1.eyesData[0].upperCurve", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MPlug child = childOf(eye(c.physical), c.attribute);
        ASSERT_FALSE(child.isNull());
        EXPECT_STREQ(child.name().asChar(), c.name);
        EXPECT_EQ(child.node(), node);
        // plugAttribute is the name without the leading "blinkShaper1." node part.
        EXPECT_EQ(plugAttribute(child), std::string(c.name).substr(std::string("blinkShaper1.").size()));
        EXPECT_EQ(MFnDependencyNode(child.source().node()).name(), MString(c.sourceNode));
        // An empty sourceNode stands for no connection. The null source's node then has the empty
        // name, as checked just above.
        EXPECT_EQ(child.source().isNull(), *c.sourceNode == '\0');
    }
    EXPECT_STREQ(eye(1).child(MFnDependencyNode(node).attribute("upperCurve")).source().name().asChar(),
                 "upperShape.worldSpace[0]");
}

// Each way of reaching something that does not exist must give a null plug, and every call on that
// plug (child, source, node, name) must stay null or empty.
TEST_F(Plugs, AnythingNotThereIsANullPlugAllTheWayDown) {
    MFnDependencyNode fn(node);
    const MObject upperCurve = fn.attribute("upperCurve");
    struct Case {
        const char* what;
        MPlug plug;
    } cases[] = {
        {"an element past the last", eye(2)},
        {"a huge physical index", fn.findPlug("eyesData").elementByPhysicalIndex(4294967295u)},
        {"a child of the array plug itself", fn.findPlug("eyesData").child(upperCurve)},
        {"an element of a plug that is no array", fn.findPlug("offset").elementByPhysicalIndex(0)},
        {"an attribute of another compound", eye(0).child(fn.attribute("offsetX"))},
        {"the null attribute", eye(0).child(MObject())},
        {"a child index past the last", eye(0).child(3u)},
        {"an undeclared attribute", fn.findPlug("noSuchAttribute")},
        {"a child below an array, by name", fn.findPlug("upperCurve")},
        {"a plug of the null node", MFnDependencyNode(MObject()).findPlug("eyesData")},
        {"a plug of an attribute object", MFnDependencyNode(upperCurve).findPlug("eyesData")},
        {"a child of the null plug", MPlug().child(upperCurve)},
        {"an element of the null plug", MPlug().elementByPhysicalIndex(0)},
        {"the source of the null plug", MPlug().source()},
        {"a malformed path", plug(node, "eyesData[0")},
        {"a path outside the tree", plug(node, "eyesData[0].noSuchChild")},
        {"an index on a plain attribute", plug(node, "offset[0]")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(c.plug.isNull());
        MStatus status;
        // The status is passed along the chain, and the chain still ends in a null plug.
        EXPECT_TRUE(c.plug.child(upperCurve, &status).source(&status).isNull());
        EXPECT_TRUE(c.plug.node().isNull());
        EXPECT_STREQ(c.plug.name().asChar(), "");
        EXPECT_TRUE(MFnDependencyNode(c.plug.source().node()).name() == MString(""));
    }
    MStatus status;
    // eye(7) is null, and asking it for a child sets kInvalidParameter.
    eye(7).child(upperCurve, &status);
    EXPECT_EQ(status, MStatus::kInvalidParameter);
    EXPECT_TRUE(fn.attribute("noSuchAttribute", &status).isNull());
    EXPECT_EQ(status, MStatus::kInvalidParameter);
}

// The name is the node plus the leaf attribute and any indices, while the path keeps the parents.
// offsetX is named "blinkShaper1.offsetX" but its path is "offset.offsetX".
TEST_F(Plugs, NamesFollowMayasForms) {
    struct Case {
        MPlug plug;
        const char* name;
        const char* path;
    } cases[] = {
        {MFnDependencyNode(node).findPlug("eyesData"), "blinkShaper1.eyesData", "eyesData"},
        {eye(0), "blinkShaper1.eyesData[0]", "eyesData[0]"},
        {MFnDependencyNode(node).findPlug("offsetX"), "blinkShaper1.offsetX", "offset.offsetX"},
        {MFnDependencyNode(node).findPlug("message"), "blinkShaper1.message", "message"},
        {plug(upper, "worldSpace[0]"), "upperShape.worldSpace[0]", "worldSpace[0]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(c.plug.name().asChar(), c.name);
        EXPECT_EQ(plugAttribute(c.plug), c.path);
        // Following the path from the plug's node must find an equal plug.
        EXPECT_EQ(plug(c.plug.node(), c.path), c.plug);  // the path leads back to the same plug
    }
}

TEST_F(Plugs, ElementsCountInLogicalOrder) {
    MPlug array = MFnDependencyNode(node).findPlug("eyesData");
    EXPECT_TRUE(array.isArray());
    // Two elements exist, logical 0 and 3, so the count is 2 and not 4.
    EXPECT_EQ(array.numElements(), 2u);
    EXPECT_EQ(eye(0).logicalIndex(), 0u);
    EXPECT_EQ(eye(1).logicalIndex(), 3u);
    EXPECT_EQ(eye(1).array(), array);
    EXPECT_EQ(eye(1).numChildren(), 3u);
    // Children are numbered in declaration order, so index 2 is nurbsSphere.
    EXPECT_EQ(eye(1).child(2u), childOf(eye(1), "nurbsSphere"));
    EXPECT_EQ(childOf(eye(1), "nurbsSphere").parent(), eye(1));
}

TEST_F(Plugs, ConnectionsReplaceAndDisconnect) {
    MPlug destination = childOf(eye(1), "upperCurve");
    // Connecting a second source into the same destination replaces upperShape with lowerShape.
    ASSERT_TRUE(connect(plug(lower, "worldSpace[0]"), destination));
    EXPECT_EQ(destination.source().node(), lower);
    EXPECT_TRUE(disconnect(destination));
    EXPECT_TRUE(destination.source().isNull());
    // A second disconnect finds nothing and fails. Connecting a plug to itself or from a null plug
    // is refused.
    EXPECT_FALSE(disconnect(destination));
    EXPECT_FALSE(connect(destination, destination));
    EXPECT_FALSE(connect(MPlug(), destination));

    deleteNode(lower);  // its plug goes with it: the connection from it ends
    EXPECT_TRUE(childOf(eye(1), "lowerCurve").source().isNull());
    EXPECT_FALSE(childOf(eye(1), "lowerCurve").isDestination());
}

TEST_F(Plugs, DeclarationsRefuseClashingNames) {
    struct Case {
        const char* what;
        AttributeSpec spec;
    } cases[] = {
        {"a name already declared", {"eyesData", false, {}}},
        {"a child name already declared", {"other", false, {{"upperCurve", false, {}}}}},
        {"a name twice in one tree", {"pair", false, {{"a", false, {}}, {"a", false, {}}}}},
        {"an empty name", {"", false, {}}},
        {"a name with a bracket", {"a[0]", false, {}}},
        {"a name already made on demand", {"message", false, {}}},
    };
    // Making the message plug first ensures the last case clashes with it.
    messagePlug(node);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(addAttribute(node, c.spec));
    }
    // Six names were declared in SetUp (eyesData, its three children, offset and offsetX). None of
    // the refused specs added to them.
    EXPECT_EQ(MFnDependencyNode(node).attributeCount(), 6u);
}

TEST_F(Plugs, PlugLookupStaysLogarithmic) {
    // Quadratic lookups made a case with 40 000 message values take seconds; the index
    // must do O(log n) comparisons per plug.
    constexpr int kNodes = 40000;
    // Cleared so that only these nodes' lookups are counted.
    resetScene();
    std::vector<MObject> nodes;
    for (int i = 0; i < kNodes; ++i) nodes.push_back(createNode("n" + std::to_string(i)));
    // The first pass creates each message plug and the second finds it, so the count is averaged
    // over 2 * kNodes calls.
    for (const MObject& n : nodes) messagePlug(n);
    for (const MObject& n : nodes) messagePlug(n);
    const double perPlug = static_cast<double>(plugIndexComparisons()) / (2.0 * kNodes);
    // The bound is 4 * log2(40000), about 61 comparisons per call.
    EXPECT_LT(perPlug, 4.0 * std::log2(static_cast<double>(kNodes)));
    EXPECT_EQ(findNode("n39999"), nodes.back());
}
