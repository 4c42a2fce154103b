/*
 * Checks the scene model behind the Maya API types used in tests: null objects, DAG parenting and
 * live child counts, message plugs, the channelled message log and the draw manager's call
 * recording. The last two tests time the cycle check that guards reparenting. cycleCheckSteps
 * counts the ancestor steps it walks, and a chain 20 000 deep bounds that count so that building
 * or refusing stays linear in depth rather than quadratic.
 */
#include <maya/MDagPath.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MGlobal.h>
#include <maya/MPlug.h>
#include <maya/MUIDrawManager.h>

#include "tests/support/SceneFixture.h"

using namespace gxplatform;

using Scene = SceneTest;

// A default MObject is null. Its dependency-node name reads as empty, getAPathTo fails, and the
// untouched path then counts zero children.
TEST_F(Scene, NullObjectNamesItselfEmptyAndHasNoPath) {
    MObject null;
    EXPECT_TRUE(null.isNull());
    EXPECT_EQ(std::string(MFnDependencyNode(null).name().asChar()), "");
    MDagPath path;
    EXPECT_FALSE(MDagPath::getAPathTo(null, path));
    EXPECT_EQ(path.childCount(), 0u);
}

// The child count is read live through the path, not fixed when the path is made: it goes 2 → 1
// when b leaves, and 0 once the group is deleted.
TEST_F(Scene, DagChildrenAreCountedThroughAPath) {
    MObject group = createDagNode("controls_grp");
    createDagNode("a", "transform", group);
    MObject b = createDagNode("b", "transform", group);
    MDagPath path;
    ASSERT_TRUE(MDagPath::getAPathTo(group, path));
    EXPECT_EQ(path.childCount(), 2u);

    // An empty MObject as parent moves b to the world root, out of the group.
    setParent(b, MObject());
    EXPECT_EQ(path.childCount(), 1u);
    // After deletion the old path still answers, counting zero, rather than failing.
    deleteNode(group);
    EXPECT_EQ(path.childCount(), 0u);
    EXPECT_FALSE(exists(group));
}

// createNode with only a name gives a non-DAG node, so no path can reach it, while its name still
// reads back.
TEST_F(Scene, DependencyNodeHasNoDagPath) {
    MObject network = createNode("rig_network");
    MDagPath path;
    EXPECT_FALSE(MDagPath::getAPathTo(network, path));
    EXPECT_EQ(std::string(MFnDependencyNode(network).name().asChar()), "rig_network");
}

// The plug's name is "<node>.message". Two calls compare equal, and a null node gives a null plug
// just like a default MPlug.
TEST_F(Scene, MessagePlugNamesItsNode) {
    MObject group = createDagNode("grp");
    MPlug plug = messagePlug(group);
    EXPECT_FALSE(plug.isNull());
    EXPECT_EQ(plug.node(), group);
    EXPECT_EQ(std::string(plug.name().asChar()), "grp.message");
    EXPECT_EQ(messagePlug(group), plug);
    EXPECT_TRUE(MPlug().isNull());
    EXPECT_TRUE(messagePlug(MObject()).isNull());
}

// Every display call, the idle Python command and MStatus::perror land in one log in call order,
// each tagged with its channel. The idle Python entry is logged with displayEnabled false.
TEST_F(Scene, MessagesAreLoggedInOrderWithTheirChannel) {
    MGlobal::displayError("first");
    MGlobal::displayInfo("second");
    MGlobal::executePythonCommandOnIdle("print(1)");
    MStatus(MStatus::kFailure).perror("curve");
    auto log = loggedMessages();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].channel, "error");
    EXPECT_EQ(log[0].text, "first");
    EXPECT_EQ(log[1].channel, "info");
    EXPECT_EQ(log[2].channel, "python");
    EXPECT_FALSE(log[2].displayEnabled);
    EXPECT_EQ(log[3].channel, "perror");
    // perror writes the prefix, ": ", then the status's error string.
    EXPECT_EQ(log[3].text, "curve: (kFailure): Unexpected Internal Failure");
}

// The draw manager only records its calls. A point appended as (1, 2, 3) reads back with w = 1.
TEST_F(Scene, DrawManagerRecordsCallsInOrder) {
    MHWRender::MUIDrawManager drawManager;
    MPointArray points;
    points.append(MPoint(1, 2, 3));
    drawManager.setColor(MColor(0.25f, 0.25f, 1.0f, 1.0f));
    drawManager.lineStrip(points, false);
    const auto& calls = drawManager.recordedCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, MHWRender::MUIDrawManager::RecordedCall::kSetColor);
    EXPECT_EQ(calls[0].color, MColor(0.25f, 0.25f, 1.0f, 1.0f));
    EXPECT_EQ(calls[1].kind, MHWRender::MUIDrawManager::RecordedCall::kLineStrip);
    ASSERT_EQ(calls[1].points.size(), 1u);
    EXPECT_EQ(calls[1].points[0], MPoint(1, 2, 3, 1));
}

// A node placed under a parent as it is made has no children, so it cannot close a cycle:
// building a chain from the top down walks no ancestors, and attaching a chain's root under
// a new node walks one (the new node). Quadratic walks made a chain 20 000 deep take
// seconds to build.
TEST_F(Scene, DeepChainIsBuiltInStepsLinearInItsDepth) {
    constexpr int kDepth = 20000;
    struct Case {
        const char* order;
        bool fromTheTop;  // otherwise each new node becomes the root
    };
    // Top-down passes the previous node as parent when creating the next one. Bottom-up makes each
    // node at the root and then moves the old root under it, which walks one ancestor.
    for (const Case c : {Case{"from the top", true}, Case{"from the bottom", false}}) {
        SCOPED_TRACE(c.order);
        // The step bound below reads the total count with no baseline, so each order relies on
        // resetScene giving a fresh scene and count.
        resetScene();
        MObject first = createDagNode("n0");
        MObject last = first;
        for (int i = 1; i < kDepth; ++i) {
            const MObject made = createDagNode("n" + std::to_string(i), "transform", c.fromTheTop ? last : MObject());
            if (!c.fromTheTop) setParent(last, made);
            last = made;
        }
        // Each of the 20 000 links costs at most one step, so the total stays ≤ 20 000. Walking
        // every ancestor per link would total about 2×10^8.
        EXPECT_LE(cycleCheckSteps(), static_cast<std::uint64_t>(kDepth));
        const MObject top = c.fromTheTop ? first : last;
        const MObject bottom = c.fromTheTop ? last : first;
        int depth = 1;
        // Counting links from the bottom up reaches kDepth only if no parenting was dropped along
        // the way.
        for (MObject node = bottom; parentOf(node) != MObject(); node = parentOf(node)) ++depth;
        EXPECT_EQ(depth, kDepth);
        EXPECT_EQ(parentOf(top), MObject());
    }
}

// A refused reparenting must leave both the child's parent and the target's child list unchanged,
// whatever the depth of the chain.
TEST_F(Scene, NodeUnderItselfOrItsDescendantIsRefused) {
    constexpr int kDepth = 20000;
    MObject root = createDagNode("root");
    MObject leaf = root;
    for (int i = 1; i < kDepth; ++i) leaf = createDagNode("n" + std::to_string(i), "transform", leaf);
    // middle is the leaf's grandparent, so putting it under the leaf would close a loop through
    // the leaf's parent.
    const MObject middle = parentOf(parentOf(leaf));
    MObject childless = createDagNode("childless");
    struct Case {
        const char* what;
        MObject child;
        MObject parent;
    };
    // "the root under the deepest leaf" makes the check walk 19 999 ancestors, the most any case
    // can cost.
    const Case cases[] = {
        {"a node with no children under itself", childless, childless},
        {"a node with children under itself", root, root},
        {"the root under its child", root, childrenOf(root).front()},
        {"the root under the deepest leaf", root, leaf},
        {"a middle node under the leaf", middle, leaf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MObject parentBefore = parentOf(c.child);
        const std::size_t childrenBefore = childrenOf(c.parent).size();
        const std::uint64_t stepsBefore = cycleCheckSteps();
        setParent(c.child, c.parent);
        EXPECT_EQ(parentOf(c.child), parentBefore);
        EXPECT_EQ(childrenOf(c.parent).size(), childrenBefore);
        // One walk up from the parent, at most the whole chain.
        EXPECT_LE(cycleCheckSteps() - stepsBefore, static_cast<std::uint64_t>(kDepth));
    }
    // After all five refusals, the chain from leaf to root still holds every one of its kDepth
    // nodes.
    int depth = 1;
    for (MObject node = leaf; parentOf(node) != MObject(); node = parentOf(node)) ++depth;
    EXPECT_EQ(depth, kDepth);
}
