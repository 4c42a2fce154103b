#include <maya/MDagPath.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MGlobal.h>
#include <maya/MPlug.h>
#include <maya/MUIDrawManager.h>

#include "support/SceneFixture.h"

using namespace gxplatform;

using Scene = SceneTest;

TEST_F(Scene, NullObjectNamesItselfEmptyAndHasNoPath) {
    MObject null;
    EXPECT_TRUE(null.isNull());
    EXPECT_EQ(std::string(MFnDependencyNode(null).name().asChar()), "");
    MDagPath path;
    EXPECT_FALSE(MDagPath::getAPathTo(null, path));
    EXPECT_EQ(path.childCount(), 0u);
}

TEST_F(Scene, DagChildrenAreCountedThroughAPath) {
    MObject group = createDagNode("controls_grp");
    createDagNode("a", "transform", group);
    MObject b = createDagNode("b", "transform", group);
    MDagPath path;
    ASSERT_TRUE(MDagPath::getAPathTo(group, path));
    EXPECT_EQ(path.childCount(), 2u);

    setParent(b, MObject());
    EXPECT_EQ(path.childCount(), 1u);
    deleteNode(group);
    EXPECT_EQ(path.childCount(), 0u);
    EXPECT_FALSE(exists(group));
}

TEST_F(Scene, DependencyNodeHasNoDagPath) {
    MObject network = createNode("rig_network");
    MDagPath path;
    EXPECT_FALSE(MDagPath::getAPathTo(network, path));
    EXPECT_EQ(std::string(MFnDependencyNode(network).name().asChar()), "rig_network");
}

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
    EXPECT_EQ(log[3].text, "curve: (kFailure): Unexpected Internal Failure");
}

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
