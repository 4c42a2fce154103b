/*
 * Tests fetchAttribute<T>, which looks up a key in an AttributeMap by exact, case-sensitive match.
 * It returns the shared entry when its object is of class T or derived from it. Otherwise it
 * returns null and logs one error naming the node: "cannot find '<key>' (<class>) attribute" when
 * the key is absent, or "invalid type of '<key>' (<class> expected)" for another class or an empty
 * pointer. The Fetch fixture makes node chain1, whose name opens each message.
 */
#include "runtime/AttributeFetch.h"
#include "tests/support/SceneFixture.h"

namespace {

class Fetch : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        node = gxplatform::createNode("chain1", "splineChain");
    }
    MObject node;
};

// A class derived from a value class passes the test for its base.
class GxFloatDerived : public GxFloat {};

}  // namespace

TEST_F(Fetch, PresentEntryOfTheExpectedClassIsSharedWithoutMessage) {
    AttributeMap map;
    auto envelope = std::make_shared<GxFloat>();
    map["ENVELOPE"] = envelope;
    auto fetched = fetchAttribute<GxFloat>(map, "ENVELOPE", node);
    EXPECT_EQ(fetched, envelope);
    // A count of three (envelope, the map entry and fetched) shows the result shares ownership of
    // the stored value instead of copying it.
    EXPECT_EQ(envelope.use_count(), 3);
    EXPECT_TRUE(errors().empty());
}

TEST_F(Fetch, DerivedClassPasses) {
    AttributeMap map{{"ENVELOPE", std::make_shared<GxFloatDerived>()}};
    EXPECT_NE(fetchAttribute<GxFloat>(map, "ENVELOPE", node), nullptr);
    EXPECT_TRUE(errors().empty());
}

TEST_F(Fetch, FaultsGiveTheirExactMessage) {
    struct Case {
        const char* name;
        AttributeMap map;
        std::string expected;
    };
    // An empty pointer counts as the wrong class, not as missing. "envelope" does not satisfy
    // "ENVELOPE" because keys match exactly.
    const Case cases[] = {
        {"missing", {}, "chain1: get attributes: cannot find 'ENVELOPE' (GxFloat) attribute"},
        {"wrong class",
         {{"ENVELOPE", std::make_shared<GxDouble>()}},
         "chain1: get attributes: invalid type of 'ENVELOPE' (GxFloat expected)"},
        {"empty pointer",
         {{"ENVELOPE", nullptr}},
         "chain1: get attributes: invalid type of 'ENVELOPE' (GxFloat expected)"},
        {"other letter case",
         {{"envelope", std::make_shared<GxFloat>()}},
         "chain1: get attributes: cannot find 'ENVELOPE' (GxFloat) attribute"},
    };
    for (const auto& c : cases) {
        gxplatform::clearMessageLog();
        EXPECT_EQ(fetchAttribute<GxFloat>(c.map, "ENVELOPE", node), nullptr) << c.name;
        EXPECT_EQ(errors(), std::vector<std::string>{c.expected}) << c.name;
    }
}

TEST_F(Fetch, EveryClassPrintsItsOwnName) {
    AttributeMap map{{"k", std::make_shared<GxBoolean>()}};
    // Each fetch hits a stored value of another class, so each message prints the requested
    // class's name, in call order.
    fetchAttribute<GxInt>(map, "k", node);
    fetchAttribute<GxFloat>(map, "k", node);
    fetchAttribute<GxDouble>(map, "k", node);
    fetchAttribute<GxVector>(map, "k", node);
    fetchAttribute<GxMatrix>(map, "k", node);
    fetchAttribute<GxMesh>(map, "k", node);
    fetchAttribute<GxNurbsSurface>(map, "k", node);
    fetchAttribute<GxCompound>(map, "k", node);
    fetchAttribute<GxMessage>(map, "k", node);
    fetchAttribute<GxString>(map, "k", node);
    fetchAttribute<GxPtr>(map, "k", node);
    fetchAttribute<GxBoolean>(AttributeMap{{"k", std::make_shared<GxInt>()}}, "k", node);
    const char* names[] = {"GxInt",          "GxFloat",    "GxDouble",  "GxVector", "GxMatrix", "GxMesh",
                           "GxNurbsSurface", "GxCompound", "GxMessage", "GxString", "GxPtr",    "GxBoolean"};
    auto shown = errors();
    ASSERT_EQ(shown.size(), 12u);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(shown[i], std::string("chain1: get attributes: invalid type of 'k' (") + names[i] + " expected)");
}

TEST_F(Fetch, NullObjectAndNonAsciiNamesAreUsedAsGiven) {
    AttributeMap map;
    // A null MObject gives an empty name, so the message opens with ": ". The UTF-8 bytes of the
    // second name are passed through unchanged.
    fetchAttribute<GxInt>(map, "DEBUG_MODE", MObject());
    MObject accented = gxplatform::createNode("cha\xC3\xAEne");
    fetchAttribute<GxInt>(map, "DEBUG_MODE", accented);
    EXPECT_EQ(errors(),
              (std::vector<std::string>{": get attributes: cannot find 'DEBUG_MODE' (GxInt) attribute",
                                        "cha\xC3\xAEne: get attributes: cannot find 'DEBUG_MODE' (GxInt) attribute"}));
}

TEST_F(Fetch, AssertMessageAndEmptyReport) {
    reportAssert(node, "./splineChain__run", "1", "controlMatrices must be > 1");
    reportError("");
    EXPECT_EQ(errors(), (std::vector<std::string>{
                            "chain1: ASSERT error (./splineChain__run:1): controlMatrices must be > 1", ""}));
}
