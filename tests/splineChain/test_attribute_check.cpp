/*
 * Tests MyNode::checkAttributes on maps built from kChecked, a table of keys, each with the class
 * its value must have and a factory for that class. The check walks the entries in table order and
 * stops at the first one that is absent, null or of another class. It logs one error naming the
 * node, key and class, and returns kFailure. When every entry passes it returns kSuccess and
 * clears attributesChanged. Extra keys outside the table do not make it fail.
 */
#include "nodes/splineChain/MyNode.h"
#include "runtime/GxValues.h"
#include "tests/support/SceneFixture.h"

namespace {

// One table row: the map key, the class name the error text uses, and a function that returns a
// new value of that class.
struct CheckedEntry {
    const char* key;
    const char* className;
    std::shared_ptr<GxData> (*make)();
};

// Gives each row a plain function pointer that default-constructs a T behind a GxData pointer.
template <class T>
std::shared_ptr<GxData> make() {
    return std::make_shared<T>();
}

// The entries the check looks at, in its order.
const CheckedEntry kChecked[] = {
    {"DEBUG_MODE", "GxInt", make<GxInt>},
    {"CACHE_ATTRIBUTES", "GxBoolean", make<GxBoolean>},
    {"ENVELOPE", "GxFloat", make<GxFloat>},
    {"splineChain__parentInverseMatrix", "GxMatrix", make<GxMatrix>},
    {"splineChain__numControls", "GxInt", make<GxInt>},
    {"splineChain__controlPattern", "GxString", make<GxString>},
    {"splineChain__controlTemplate", "GxMessage", make<GxMessage>},
    {"splineChain__controls", "GxMessage", make<GxMessage>},
    {"splineChain__controlMatrices", "GxMatrix", make<GxMatrix>},
    {"splineChain__baseLength", "GxDouble", make<GxDouble>},
    {"splineChain__autoTangents", "GxDouble", make<GxDouble>},
    {"splineChain__pins", "GxFloat", make<GxFloat>},
    {"splineChain__tangentScale", "GxDouble", make<GxDouble>},
    {"splineChain__tipRotation", "GxDouble", make<GxDouble>},
    {"splineChain__stretch", "GxDouble", make<GxDouble>},
    {"splineChain__move", "GxDouble", make<GxDouble>},
    {"splineChain__reverse", "GxDouble", make<GxDouble>},
    {"splineChain__squash", "GxDouble", make<GxDouble>},
    {"splineChain__waveAmplitude", "GxDouble", make<GxDouble>},
    {"splineChain__waveFrequency", "GxDouble", make<GxDouble>},
    {"splineChain__waveOffset", "GxDouble", make<GxDouble>},
    {"splineChain__numTransform", "GxInt", make<GxInt>},
};

// SetUp gives the node a platform node named chain1, which is the prefix every expected error
// starts with.
class Check : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        node.thisMObject = gxplatform::createNode("chain1", "splineChain");
    }
    // Builds new values on each call, so edits one test makes to its map never reach another map.
    static AttributeMap fullMap() {
        AttributeMap map;
        for (const auto& entry : kChecked) map[entry.key] = entry.make();
        return map;
    }
    MyNode node;
};

// A value of a class other than the expected one: a GxDouble, or a GxFloat where a
// GxDouble is expected.
std::shared_ptr<GxData> wrongClassFor(const CheckedEntry& entry) {
    // Picks GxFloat for GxDouble rows and GxDouble for every other row, so the replacement never
    // has the expected class.
    if (std::string(entry.className) == "GxDouble") return std::make_shared<GxFloat>();
    return std::make_shared<GxDouble>();
}

}  // namespace

TEST_F(Check, AllEntriesOfTheirClassPassAndClearTheChangeMark) {
    AttributeMap map = fullMap();
    EXPECT_EQ(node.checkAttributes(map), kSuccess);
    EXPECT_FALSE(node.attributesChanged);
    EXPECT_TRUE(errors().empty());
    // A second check passes again; a change mark is set again by the host.
    EXPECT_EQ(node.checkAttributes(map), kSuccess);
    // Only markAttributesChanged sets the flag back; a passing check leaves it cleared.
    node.markAttributesChanged();
    EXPECT_TRUE(node.attributesChanged);
}

TEST_F(Check, EachMissingOrMistypedEntryIsNamedWithItsClass) {
    for (const auto& entry : kChecked) {
        // Variant 0 removes the key, 1 stores a value of the wrong class, and 2 stores a null
        // pointer. A null value is reported as an invalid type, not as a missing entry.
        for (int variant = 0; variant < 3; ++variant) {
            AttributeMap map = fullMap();
            std::string expected;
            if (variant == 0) {
                map.erase(entry.key);
                expected = std::string("chain1: get attributes: cannot find '") + entry.key + "' (" + entry.className +
                           ") attribute";
            } else {
                map[entry.key] = variant == 1 ? wrongClassFor(entry) : nullptr;
                expected = std::string("chain1: get attributes: invalid type of '") + entry.key + "' (" +
                           entry.className + " expected)";
            }
            // Clearing the log per variant leaves errors() holding only this check's message.
            // Setting attributesChanged first shows that a failing check leaves the flag as it
            // was.
            gxplatform::clearMessageLog();
            node.attributesChanged = true;
            EXPECT_EQ(node.checkAttributes(map), kFailure) << entry.key;
            EXPECT_EQ(errors(), std::vector<std::string>{expected}) << entry.key;
            EXPECT_TRUE(node.attributesChanged) << entry.key;
        }
    }
}

TEST_F(Check, OnlyTheFirstFaultIsReported) {
    struct Case {
        const char* name;
        bool emptyMap;
        const char* missing;
        const char* mistyped;
        const char* expected;
    };
    // numControls comes before pins in kChecked, and CACHE_ATTRIBUTES before waveOffset, so the
    // earlier fault is reported whatever its kind. An empty map fails on DEBUG_MODE, the first
    // row.
    const Case cases[] = {
        {"missing before mistyped", false, "splineChain__numControls", "splineChain__pins",
         "chain1: get attributes: cannot find 'splineChain__numControls' (GxInt) attribute"},
        {"mistyped before missing", false, "splineChain__waveOffset", "CACHE_ATTRIBUTES",
         "chain1: get attributes: invalid type of 'CACHE_ATTRIBUTES' (GxBoolean expected)"},
        {"empty map", true, nullptr, nullptr, "chain1: get attributes: cannot find 'DEBUG_MODE' (GxInt) attribute"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AttributeMap map = c.emptyMap ? AttributeMap() : fullMap();
        if (c.missing) map.erase(c.missing);
        // A GxDouble is the wrong class for both CACHE_ATTRIBUTES (GxBoolean) and pins (GxFloat).
        if (c.mistyped) map[c.mistyped] = std::make_shared<GxDouble>();
        gxplatform::clearMessageLog();
        EXPECT_EQ(node.checkAttributes(map), kFailure);
        EXPECT_EQ(errors(), std::vector<std::string>{c.expected});
    }
}

// SOA_ENABLED, an output plug and an unknown null entry are all off the table, so the check passes
// with them in the map.
TEST_F(Check, OutputsSoaFlagAndUndeclaredEntriesAreNotChecked) {
    AttributeMap map = fullMap();
    map["SOA_ENABLED"] = std::make_shared<GxDouble>();
    map["splineChain__outputTranslate"] = std::make_shared<GxInt>();
    map["splineChain__unknown"] = nullptr;
    EXPECT_EQ(node.checkAttributes(map), kSuccess);
}
