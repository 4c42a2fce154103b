/*
 * Exercises the spline chain node through the built library, the way a host loads it, using a
 * HostSession bound to a scene node that gxplatform creates. The tests cover help replies,
 * declarations and defaults as the host sees them, a passing check, and a draw that records
 * nothing. They also show that every error message is prefixed with the served node's name. The
 * last test writes a JSON case file, runs it with gxhost::runCase, and checks that an exception
 * thrown during "run" is recorded on that operation and stops the operations after it.
 */
#include "support/SceneFixture.h"
#include "support/TestTempPath.h"

#include "CaseRunner.h"
#include "HostSession.h"

#include <filesystem>
#include <fstream>

using gxhost::HostSession;

using SplineChainLibrary = SceneTest;

TEST_F(SplineChainLibrary, LoadsCreatesHelpsDeclaresChecksDrawsAndDestroys) {
    MObject mayaNode = gxplatform::createNode("splineChain1", "splineChain");
    HostSession session(SPLINE_CHAIN_LIBRARY, mayaNode);

    // help() returns 0 on success, and the reply text lands under the "OUTPUT" key of the help
    // map.
    EXPECT_EQ(session.help(), 0);
    auto reply = std::dynamic_pointer_cast<GxString>(session.helpMap()["OUTPUT"]);
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->value, "Commands: ");

    // 22 matches the number of rows in the declaration test's expected table.
    ASSERT_EQ(session.declarations().size(), 22u);
    // Declared defaults reach the host as typed values under their prefixed keys.
    EXPECT_EQ(session.value<GxInt>("splineChain__numControls")->value, 2);
    EXPECT_EQ(session.value<GxString>("splineChain__controlPattern")->value, "path_{i}_control");
    EXPECT_EQ(session.value<GxDouble>("splineChain__tangentScale")->value, 0.33);

    EXPECT_EQ(session.checkAttributes(), kSuccess);
    MHWRender::MUIDrawManager drawManager;
    session.draw(drawManager);
    // A draw on valid attributes records no calls on the draw manager.
    EXPECT_TRUE(drawManager.recordedCalls().empty());

    AttributeMap map = session.makeHelpMap();
    // Emptying the deform pointer in a fresh help map makes help return 1 and log one assertion
    // error, prefixed with "splineChain1", the served node's name.
    std::dynamic_pointer_cast<GxPtr>(map["DEFORM_ATTRIBUTES_PTR"])->value = nullptr;
    EXPECT_EQ(session.help(map), 1);
    EXPECT_EQ(errors(),
              std::vector<std::string>{"splineChain1: ASSERT error (splineChain:50): Invalid DeformAttributes"});
}

TEST_F(SplineChainLibrary, CheckFaultNamesTheServedNode) {
    HostSession session(SPLINE_CHAIN_LIBRARY, gxplatform::createNode("chainA", "splineChain"));
    // Removing one declared value makes the check fail. The message starts with "chainA", so the
    // prefix follows whichever node is served.
    session.values().erase("splineChain__pins");
    EXPECT_EQ(session.checkAttributes(), kFailure);
    EXPECT_EQ(errors(),
              std::vector<std::string>{"chainA: get attributes: cannot find 'splineChain__pins' (GxFloat) attribute"});
}

TEST_F(SplineChainLibrary, ExceptionLeavingRunIsRecordedAndEndsTheCase) {
    const auto path = testTempPath("spline_chain_negative_count.json");
    const gxhost::Json identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    gxhost::Json shifted = identity;
    // shifted differs from identity only in element 12, so the two control matrices are distinct.
    shifted[12] = 3;
    std::ofstream(path) << gxhost::Json{
        {"library", SPLINE_CHAIN_LIBRARY},
        {"scene",
         {{{"name", "grp"}, {"dag", true}},
          {{"name", "a"}, {"dag", true}, {"parent", "grp"}},
          {{"name", "b"}, {"dag", true}, {"parent", "grp"}},
          {{"name", "tpl"}, {"dag", true}},
          {{"name", "chain1"}, {"type", "splineChain"}}}},
        {"node", "chain1"},
        {"values",
         {{"splineChain__controls", {{"class", "GxMessage"}, {"value", {{"node", "grp"}}}}},
          {"splineChain__controlTemplate", {{"class", "GxMessage"}, {"value", {{"node", "tpl"}}}}},
          {"splineChain__controlMatrices", {{"class", "GxMatrix"}, {"values", {identity, shifted}}}},
          {"splineChain__numTransform", {{"class", "GxInt"}, {"value", -4}}}}},
        {"operations", {"run", "draw"}}};
    const gxhost::Json result = gxhost::runCase(gxhost::readCaseFile(path.string()));
    std::filesystem::remove(path);
    // Only "run" appears in the results: its exception ends the case before "draw" is reached.
    ASSERT_EQ(result["operations"].size(), 1u);
    EXPECT_EQ(result["operations"][0]["operation"], "run");
    EXPECT_TRUE(result["operations"][0].contains("exception"));
    // The output stays empty because run threw before writing anything.
    EXPECT_TRUE(result["values"]["splineChain__outputTranslate"]["values"].empty());
}
