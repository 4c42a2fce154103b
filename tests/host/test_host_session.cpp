/*
 * Tests HostSession against small node libraries. A session is built from a library path and a
 * node object. It loads the library, exposes the library's declarations and a value map that also
 * holds the host flags, and forwards help, run, checkAttributes and draw to the library. The first
 * test drives all of these on a working library. The second clears the DeformAttributes pointer in
 * a help map so that help reports an assertion prefixed with the node's name. The third expects
 * every unusable library to throw a runtime_error whose text names both the library and its
 * problem.
 */
#include "host/HostSession.h"
#include "tests/support/SceneFixture.h"

using gxhost::HostSession;

using Host = SceneTest;

TEST_F(Host, LoadsALibraryAndDrivesItsNode) {
    MObject mayaNode = gxplatform::createNode("minimal1", "minimalNode");
    HostSession session(MINIMAL_NODE_LIBRARY, mayaNode);

    EXPECT_EQ(session.node().thisMObject, mayaNode);
    // The library declares two attributes. The host flags are read below through the same value()
    // lookup but are not counted here.
    ASSERT_EQ(session.declarations().size(), 2u);
    auto count = session.value<GxInt>("minimalNode__count");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->value, 3);
    EXPECT_EQ(session.value<GxString>("minimalNode__label")->value, "minimal");
    // Of the four host flags, only ENVELOPE has its value checked; the others only have to exist
    // with the right class.
    EXPECT_EQ(session.value<GxFloat>("ENVELOPE")->value, 1.0f);
    EXPECT_NE(session.value<GxInt>("DEBUG_MODE"), nullptr);
    EXPECT_NE(session.value<GxBoolean>("CACHE_ATTRIBUTES"), nullptr);
    EXPECT_NE(session.value<GxBoolean>("SOA_ENABLED"), nullptr);

    // Values the host made are recognised by the library's own class tests.
    EXPECT_EQ(session.help(), 0);
    // helpMap() is indexed with operator[], so a missing OUTPUT yields a null pointer. The cast
    // keeps it null, and ASSERT_NE stops before it is read.
    auto reply = std::dynamic_pointer_cast<GxString>(session.helpMap()["OUTPUT"]);
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->value, "Commands: ");

    EXPECT_EQ(session.run(), kSuccess);
    EXPECT_EQ(session.checkAttributes(), kNotImplemented);
    MHWRender::MUIDrawManager drawManager;
    session.draw(drawManager);
    // No draw call is recorded for this library, and errors() must stay empty, so no step above
    // reported a problem.
    EXPECT_TRUE(drawManager.recordedCalls().empty());
    EXPECT_TRUE(errors().empty());
}

TEST_F(Host, HelpFaultNamesTheNodeThroughItsObject) {
    HostSession session(MINIMAL_NODE_LIBRARY, gxplatform::createNode("minimal2"));
    AttributeMap map = session.makeHelpMap();
    // With the pointer cleared, help must return 1, report the library's assertion, and leave no
    // OUTPUT entry in the same map.
    std::dynamic_pointer_cast<GxPtr>(map["DEFORM_ATTRIBUTES_PTR"])->value = nullptr;
    EXPECT_EQ(session.help(map), 1);
    // The message starts with the node name taken from the MObject made above, followed by the
    // library's own assertion text.
    EXPECT_EQ(errors(), std::vector<std::string>{"minimal2: ASSERT error (minimalNode:7): Invalid DeformAttributes"});
    EXPECT_EQ(map.count("OUTPUT"), 0u);
}

TEST(HostLoading, UnusableLibrariesAreClearErrors) {
    struct Case {
        const char* library;
        const char* problem;
    };
    const Case cases[] = {
        {"/nonexistent/library.so", "cannot load node library '/nonexistent/library.so'"},
        {UNUSABLE_NULL_CREATE_LIBRARY, "cannot be used: its create made no node"},
        {UNUSABLE_NO_CREATE_LIBRARY, "cannot be used: it does not export \"create\""},
        {UNUSABLE_NO_HELP_LIBRARY, "cannot be used: it does not export \"help\""},
    };
    for (const auto& c : cases) {
        try {
            // Every case must throw from the constructor; reaching the next line counts as a
            // failure for that library.
            HostSession session(c.library, MObject());
            ADD_FAILURE() << "no error for " << c.library;
        } catch (const std::runtime_error& e) {
            // Both the problem text and the library path must appear, so the message identifies
            // which library failed and why.
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.library), std::string::npos) << e.what();
        }
    }
}
