// The contract every node library keeps with the host: loaded through the host core, it
// creates its node, answers help, declares, checks and is destroyed.
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "host/CaseRunner.h"
#include "host/HostSession.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestTempPath.h"

using gxhost::HostSession;

namespace {

// One node library under test, with the values its contract checks expect.
struct Library {
    const char* label;
    const char* path;
    const char* nodeType;
    // Number of entries session.declarations() returns once the node is created.
    std::size_t declarationCount;
    const char* helpAssert;   // source and line that a faulty help request names
    const char* requiredKey;  // an input the check needs, and its printed class
    const char* requiredClass;
};

// Expected error texts are built from these fields. For splineChain, the faulty help request
// reports "splineChain1: ASSERT error (splineChain:50): Invalid DeformAttributes".
const Library kLibraries[] = {
    {"splineChain", SPLINE_CHAIN_LIBRARY, "splineChain", 22, "splineChain:50", "splineChain__pins", "GxFloat"},
    {"blinkShaper", BLINK_SHAPER_LIBRARY, "blinkShaper", 4, "blinkShaper:90", "blinkShaper__eyes__time", "GxFloat"},
};

// Lets googletest print a parameter by its label instead of its bytes.
void PrintTo(const Library& library, std::ostream* out) { *out << library.label; }

class LibraryContract : public SceneTest, public ::testing::WithParamInterface<Library> {};

}  // namespace

TEST_P(LibraryContract, LoadsCreatesHelpsDeclaresChecksAndDestroys) {
    const Library& library = GetParam();
    // The node name is the type plus "1", which also appears in the expected error text.
    const std::string nodeName = std::string(library.nodeType) + "1";
    {
        // The session loads the library from its path and serves the created node for the rest of
        // the block.
        HostSession session(library.path, gxplatform::createNode(nodeName, library.nodeType));

        EXPECT_EQ(session.help(), 0);
        auto reply = std::dynamic_pointer_cast<GxString>(session.helpMap()["OUTPUT"]);
        ASSERT_NE(reply, nullptr);
        // A help request with the session's own map answers in OUTPUT.
        EXPECT_EQ(reply->value, "Commands: ");

        EXPECT_EQ(session.declarations().size(), library.declarationCount);
        EXPECT_EQ(session.checkAttributes(), kSuccess);
        session.markAttributesChanged();
        MHWRender::MUIDrawManager drawManager;
        session.draw(drawManager);
        EXPECT_TRUE(drawManager.recordedCalls().empty());  // nothing has been computed to draw

        AttributeMap map = session.makeHelpMap();
        // A null DeformAttributes pointer makes help return 1, write no OUTPUT and record one
        // ASSERT error.
        std::dynamic_pointer_cast<GxPtr>(map["DEFORM_ATTRIBUTES_PTR"])->value = nullptr;
        EXPECT_EQ(session.help(map), 1);
        EXPECT_TRUE(map.find("OUTPUT") == map.end());
    }  // the node, its values and the library are released here
    // Checked after the block, so releasing the node and the library must add no error of its own.
    EXPECT_EQ(errors(), std::vector<std::string>{nodeName + ": ASSERT error (" + library.helpAssert +
                                                 "): Invalid DeformAttributes"});
}

TEST_P(LibraryContract, CheckFaultNamesTheServedNode) {
    const Library& library = GetParam();
    HostSession session(library.path, gxplatform::createNode("served", library.nodeType));
    // Removing one required input makes the check fail and report the served node, here "served",
    // with the key and its class.
    session.values().erase(library.requiredKey);
    EXPECT_EQ(session.checkAttributes(), kFailure);
    EXPECT_EQ(errors(), std::vector<std::string>{std::string("served: get attributes: cannot find '") +
                                                 library.requiredKey + "' (" + library.requiredClass + ") attribute"});
}

INSTANTIATE_TEST_SUITE_P(BothLibraries, LibraryContract, ::testing::ValuesIn(kLibraries),
                         [](const ::testing::TestParamInfo<Library>& info) { return info.param.label; });

using SplineChainLibrary = SceneTest;

TEST_F(SplineChainLibrary, DeclaredDefaultsReachTheValueMap) {
    HostSession session(SPLINE_CHAIN_LIBRARY, gxplatform::createNode("splineChain1", "splineChain"));
    // Defaults are in the value map right after creation, with no check or run.
    EXPECT_EQ(session.value<GxInt>("splineChain__numControls")->value, 2);
    EXPECT_EQ(session.value<GxString>("splineChain__controlPattern")->value, "path_{i}_control");
    EXPECT_EQ(session.value<GxDouble>("splineChain__tangentScale")->value, 0.33);
}

TEST_F(SplineChainLibrary, ExceptionLeavingRunIsRecordedAndEndsTheCase) {
    // Case file for runCase: a group with two children, a template node and the chain node,
    // followed by a run and a draw.
    const auto path = testTempPath("spline_chain_negative_count.json");
    const gxhost::Json identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    gxhost::Json shifted = identity;
    // Element 12, the first entry of the last row, so the second matrix differs from identity.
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
    // Removed before the assertions, so a failing ASSERT does not leave the file behind.
    std::filesystem::remove(path);
    // Only the run is recorded, with its exception: the case ends before the draw, and no output
    // translate is written.
    ASSERT_EQ(result["operations"].size(), 1u);
    EXPECT_EQ(result["operations"][0]["operation"], "run");
    EXPECT_TRUE(result["operations"][0].contains("exception"));
    EXPECT_TRUE(result["values"]["splineChain__outputTranslate"]["values"].empty());
}
