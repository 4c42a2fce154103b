#include "support/SceneFixture.h"

#include "HostSession.h"

using gxhost::HostSession;

using SplineChainLibrary = SceneTest;

TEST_F(SplineChainLibrary, LoadsCreatesHelpsDeclaresChecksDrawsAndDestroys) {
    MObject mayaNode = gxplatform::createNode("splineChain1", "splineChain");
    HostSession session(SPLINE_CHAIN_LIBRARY, mayaNode);

    EXPECT_EQ(session.help(), 0);
    auto reply = std::dynamic_pointer_cast<GxString>(session.helpMap()["OUTPUT"]);
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->value, "Commands: ");

    ASSERT_EQ(session.declarations().size(), 22u);
    EXPECT_EQ(session.value<GxInt>("splineChain__numControls")->value, 2);
    EXPECT_EQ(session.value<GxString>("splineChain__controlPattern")->value, "path_{i}_control");
    EXPECT_EQ(session.value<GxDouble>("splineChain__tangentScale")->value, 0.33);

    EXPECT_EQ(session.checkAttributes(), kSuccess);
    MHWRender::MUIDrawManager drawManager;
    session.draw(drawManager);
    EXPECT_TRUE(drawManager.recordedCalls().empty());

    AttributeMap map = session.makeHelpMap();
    std::dynamic_pointer_cast<GxPtr>(map["DEFORM_ATTRIBUTES_PTR"])->value = nullptr;
    EXPECT_EQ(session.help(map), 1);
    EXPECT_EQ(errors(),
              std::vector<std::string>{"splineChain1: ASSERT error (splineChain:50): Invalid DeformAttributes"});
}

TEST_F(SplineChainLibrary, CheckFaultNamesTheServedNode) {
    HostSession session(SPLINE_CHAIN_LIBRARY, gxplatform::createNode("chainA", "splineChain"));
    session.values().erase("splineChain__pins");
    EXPECT_EQ(session.checkAttributes(), kFailure);
    EXPECT_EQ(errors(),
              std::vector<std::string>{"chainA: get attributes: cannot find 'splineChain__pins' (GxFloat) attribute"});
}
