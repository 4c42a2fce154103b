// The eyelid node's input check: its entries in order (kChecked), presence and class only.
#include <string>

#include "nodes/blinkShaper/MyNode.h"
#include "runtime/GxValues.h"
#include "tests/support/SceneFixture.h"

namespace {

// Default-constructs a value of class T behind the common GxData pointer, so each table row can
// hold plain function pointers for a value of the right class and one of a wrong class.
template <class T>
std::shared_ptr<GxData> make() {
    return std::make_shared<T>();
}

// One row of kChecked: the key the check looks up, the class name its messages print, and makers
// for a value of that class and for a value of another class.
struct CheckedEntry {
    const char* key;
    const char* className;
    std::shared_ptr<GxData> (*make)();
    std::shared_ptr<GxData> (*makeWrongClass)();
};

// The entries the check looks at, in its order, each with a value of another class.
const CheckedEntry kChecked[] = {
    {"DEBUG_MODE", "GxInt", make<GxInt>, make<GxBoolean>},
    {"CACHE_ATTRIBUTES", "GxBoolean", make<GxBoolean>, make<GxInt>},
    {"ENVELOPE", "GxFloat", make<GxFloat>, make<GxDouble>},
    {"blinkShaper__meshBase", "GxMesh", make<GxMesh>, make<GxNurbsSurface>},
    {"blinkShaper__eyes__eyesData", "GxCompound", make<GxCompound>, make<GxInt>},
    {"blinkShaper__eyes__time", "GxFloat", make<GxFloat>, make<GxDouble>},
    {"blinkShaper__softRegion__softRegion", "GxInt", make<GxInt>, make<GxFloat>},
};

class BlinkShaperCheck : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        node.thisMObject = gxplatform::createNode("blinkShaper1", "blinkShaper");
    }
    // Holds a default value of the right class under every checked key and nothing else; each test
    // removes or replaces entries from this map.
    static AttributeMap fullMap() {
        AttributeMap map;
        for (const auto& entry : kChecked) map[entry.key] = entry.make();
        return map;
    }
    MyNode node;
};

}  // namespace

// The eyes compound holds one empty element and an unknown key maps to null, yet the check passes.
// After it, attributesChanged is false, firstRun keeps its false, no error is logged and the map
// has the same entry count.
TEST_F(BlinkShaperCheck, SevenEntriesOfTheirClassPassAndClearTheChangeMark) {
    // Values are not read, "SOA_ENABLED" is not needed, compound elements are not looked into.
    AttributeMap map = fullMap();
    auto eyes = std::make_shared<GxCompound>();
    eyes->values.emplace_back();  // an element map without a single child entry
    map["blinkShaper__eyes__eyesData"] = eyes;
    map["unknown__entry"] = nullptr;
    node.firstRun = false;
    EXPECT_EQ(node.checkAttributes(map), kSuccess);
    EXPECT_FALSE(node.attributesChanged);
    EXPECT_FALSE(node.firstRun);
    EXPECT_TRUE(errors().empty());
    EXPECT_EQ(map.size(), std::size(kChecked) + 1);
}

// Three faults for each key: the key is absent, the value has the wrong class, or the key is
// present with a null pointer. The null pointer gets the invalid-type message, not the cannot-find
// one.
TEST_F(BlinkShaperCheck, EachMissingOrMistypedEntryIsNamedWithItsClass) {
    enum Fault { kMissing, kWrongClass, kEmptyPointer };
    for (const auto& entry : kChecked) {
        for (Fault fault : {kMissing, kWrongClass, kEmptyPointer}) {
            SCOPED_TRACE(std::string(entry.key) + " fault " + std::to_string(fault));
            gxplatform::clearMessageLog();
            AttributeMap map = fullMap();
            if (fault == kMissing) map.erase(entry.key);
            if (fault == kWrongClass) map[entry.key] = entry.makeWrongClass();
            if (fault == kEmptyPointer) map[entry.key] = nullptr;
            // Set beforehand so the test shows that a failing check leaves the change mark alone.
            node.attributesChanged = true;
            EXPECT_EQ(node.checkAttributes(map), kFailure);
            EXPECT_TRUE(node.attributesChanged);
            const std::string expected = fault == kMissing
                                             ? std::string("blinkShaper1: get attributes: cannot find '") + entry.key +
                                                   "' (" + entry.className + ") attribute"
                                             : std::string("blinkShaper1: get attributes: invalid type of '") +
                                                   entry.key + "' (" + entry.className + " expected)";
            // Exactly one message, headed by the node name from SetUp. For a missing ENVELOPE it
            // reads: blinkShaper1: get attributes: cannot find 'ENVELOPE' (GxFloat) attribute.
            EXPECT_EQ(errors(), std::vector<std::string>{expected});
        }
    }
}

// Only the first fault is shown: every later entry is faulty too.
TEST_F(BlinkShaperCheck, OnlyTheFirstFaultInOrderIsReported) {
    for (std::size_t first = 0; first < std::size(kChecked); ++first) {
        SCOPED_TRACE(kChecked[first].key);
        gxplatform::clearMessageLog();
        AttributeMap map = fullMap();
        // The entry at `first` is missing and every later entry has the wrong class, so a check
        // that went on past its first fault would log more than one message.
        map.erase(kChecked[first].key);
        for (std::size_t later = first + 1; later < std::size(kChecked); ++later)
            map[kChecked[later].key] = kChecked[later].makeWrongClass();
        EXPECT_EQ(node.checkAttributes(map), kFailure);
        ASSERT_EQ(errors().size(), 1u);
        EXPECT_NE(errors()[0].find(std::string("cannot find '") + kChecked[first].key + "'"), std::string::npos);
    }
}
