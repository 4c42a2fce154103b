/*
 * Tests answerHelpRequest. It checks the three record pointers and, if they are all usable, stores
 * a GxString "Commands: " under OUTPUT and returns 0. On a fault it returns 1, logs one error and
 * writes no OUTPUT. The Help fixture fills every entry a request may read. GX_NODE_PTR points to a
 * StubNode whose thisMObject is chain1, and it is read only to name that node in an error. HELP
 * and NODE_NAME affect neither the result nor the reply.
 */
#include <sys/mman.h>
#include <unistd.h>

#include "runtime/GxNode.h"
#include "runtime/GxValues.h"
#include "runtime/HelpRequest.h"
#include "tests/support/SceneFixture.h"

namespace {

class StubNode : public GxNode {
public:
    void declareAttributes(std::vector<AttributeDecl>&) override {}
};

// Wraps a raw address in a GxPtr entry.
std::shared_ptr<GxPtr> pointer(void* p) {
    auto v = std::make_shared<GxPtr>();
    v->value = p;
    return v;
}

class Help : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        node.thisMObject = gxplatform::createNode("chain1", "splineChain");
        map["HELP"] = std::make_shared<GxBoolean>();
        map["NODE_NAME"] = std::make_shared<GxString>("chain1");
        map["GX_NODE_PTR"] = pointer(&node);
        // The three record entries get distinct non-null addresses inside records.
        map["GET_ATTRIBUTES_PTR"] = pointer(&records[0]);
        map["RUN_ATTRIBUTES_PTR"] = pointer(&records[1]);
        map["DEFORM_ATTRIBUTES_PTR"] = pointer(&records[2]);
    }

    // "splineChain" and "50" reappear in ASSERT messages as "(splineChain:50)".
    int ask() { return answerHelpRequest(map, "splineChain", "50"); }

    std::string output() const {
        auto it = map.find("OUTPUT");
        if (it == map.end()) return "<none>";
        auto text = std::dynamic_pointer_cast<GxString>(it->second);
        return text ? text->value : "<not a GxString>";
    }

    StubNode node;
    int records[3] = {};
    AttributeMap map;
};

}  // namespace

TEST_F(Help, RepliesWithTheEmptyCommandList) {
    EXPECT_EQ(ask(), 0);
    EXPECT_EQ(output(), "Commands: ");
    // The reply carries its text in value only, with values and indices left empty.
    auto reply = std::dynamic_pointer_cast<GxString>(map["OUTPUT"]);
    EXPECT_TRUE(reply->values.empty());
    EXPECT_TRUE(reply->indices.empty());
    EXPECT_TRUE(errors().empty());
}

TEST_F(Help, ReplacesAnEarlierOutputOfAnyClass) {
    auto earlier = std::make_shared<GxDouble>();
    map["OUTPUT"] = earlier;
    EXPECT_EQ(ask(), 0);
    EXPECT_EQ(output(), "Commands: ");
    // A count of 1 shows the map dropped the earlier GxDouble when the reply replaced it.
    EXPECT_EQ(earlier.use_count(), 1);
}

// Each case has one or two faults, and only the first in check order is logged: GET before RUN
// before DEFORM. A present GxPtr holding null gives an ASSERT message naming the record, not a
// get-attributes message.
TEST_F(Help, ChecksThePointerEntriesInOrder) {
    struct Case {
        const char* name;
        void (*change)(AttributeMap&);
        std::string expected;
    };
    const Case cases[] = {
        {"get missing, run null",
         [](AttributeMap& m) {
             m.erase("GET_ATTRIBUTES_PTR");
             m["RUN_ATTRIBUTES_PTR"] = pointer(nullptr);
         },
         "chain1: get attributes: cannot find 'GET_ATTRIBUTES_PTR' (GxPtr) attribute"},
        {"run missing", [](AttributeMap& m) { m.erase("RUN_ATTRIBUTES_PTR"); },
         "chain1: get attributes: cannot find 'RUN_ATTRIBUTES_PTR' (GxPtr) attribute"},
        {"run as a string", [](AttributeMap& m) { m["RUN_ATTRIBUTES_PTR"] = std::make_shared<GxString>("x"); },
         "chain1: get attributes: invalid type of 'RUN_ATTRIBUTES_PTR' (GxPtr expected)"},
        {"deform empty pointer", [](AttributeMap& m) { m["DEFORM_ATTRIBUTES_PTR"] = nullptr; },
         "chain1: get attributes: invalid type of 'DEFORM_ATTRIBUTES_PTR' (GxPtr expected)"},
        {"get null", [](AttributeMap& m) { m["GET_ATTRIBUTES_PTR"] = pointer(nullptr); },
         "chain1: ASSERT error (splineChain:50): Invalid GetAttributes"},
        {"run null", [](AttributeMap& m) { m["RUN_ATTRIBUTES_PTR"] = pointer(nullptr); },
         "chain1: ASSERT error (splineChain:50): Invalid RunAttributes"},
        {"deform null", [](AttributeMap& m) { m["DEFORM_ATTRIBUTES_PTR"] = pointer(nullptr); },
         "chain1: ASSERT error (splineChain:50): Invalid DeformAttributes"},
    };
    for (const auto& c : cases) {
        // Calling SetUp again restores the full map, and the single expected message relies on the
        // log starting empty too.
        SetUp();
        c.change(map);
        EXPECT_EQ(ask(), 1) << c.name;
        EXPECT_EQ(errors(), std::vector<std::string>{c.expected}) << c.name;
        EXPECT_EQ(output(), "<none>") << c.name;
    }
}

// Each change leaves the reply as it is; when a fault is reported all the same, its message
// names the node "GX_NODE_PTR" points to, or none when that entry cannot name one.
TEST_F(Help, UnusedEntriesChangeNothing) {
    struct Case {
        const char* name;
        void (*change)(AttributeMap&);
        const char* namedNode;
    };
    // HELP and NODE_NAME are never checked. A GX_NODE_PTR that is null, missing or of another
    // class does not fail the request; it only leaves the node's name empty in a later message.
    const Case cases[] = {
        {"HELP of another class", [](AttributeMap& m) { m["HELP"] = std::make_shared<GxInt>(); }, "chain1"},
        {"HELP empty pointer", [](AttributeMap& m) { m["HELP"] = nullptr; }, "chain1"},
        {"HELP missing", [](AttributeMap& m) { m.erase("HELP"); }, "chain1"},
        {"NODE_NAME other text", [](AttributeMap& m) { m["NODE_NAME"] = std::make_shared<GxString>("other"); },
         "chain1"},
        {"NODE_NAME of another class", [](AttributeMap& m) { m["NODE_NAME"] = std::make_shared<GxInt>(); }, "chain1"},
        {"NODE_NAME missing", [](AttributeMap& m) { m.erase("NODE_NAME"); }, "chain1"},
        {"GX_NODE_PTR null", [](AttributeMap& m) { m["GX_NODE_PTR"] = pointer(nullptr); }, ""},
        {"GX_NODE_PTR missing", [](AttributeMap& m) { m.erase("GX_NODE_PTR"); }, ""},
        {"GX_NODE_PTR of another class", [](AttributeMap& m) { m["GX_NODE_PTR"] = std::make_shared<GxInt>(); }, ""},
        {"GX_NODE_PTR as its name", [](AttributeMap& m) { m["GX_NODE_PTR"] = std::make_shared<GxString>("chain1"); },
         ""},
    };
    for (const auto& c : cases) {
        SetUp();
        c.change(map);
        EXPECT_EQ(ask(), 0) << c.name;
        EXPECT_EQ(output(), "Commands: ") << c.name;
        EXPECT_TRUE(errors().empty()) << c.name;

        // The second pass forces a fault with a null DEFORM pointer to see which node, if any, the
        // message names.
        SetUp();
        c.change(map);
        map["DEFORM_ATTRIBUTES_PTR"] = pointer(nullptr);
        EXPECT_EQ(ask(), 1) << c.name;
        EXPECT_EQ(errors(), std::vector<std::string>{std::string(c.namedNode) +
                                                     ": ASSERT error (splineChain:50): Invalid DeformAttributes"})
            << c.name;
    }
}

// A request without a fault never reads what "GX_NODE_PTR" points to: here, memory that
// cannot be read at all.
TEST_F(Help, NodeIsReadOnlyToNameItInAMessage) {
    const long pageSize = sysconf(_SC_PAGESIZE);
    // Any read of a PROT_NONE page faults the process, so this test passes only if the node
    // pointer is never dereferenced.
    void* unreadable = mmap(nullptr, pageSize, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(unreadable, MAP_FAILED);
    map["GX_NODE_PTR"] = pointer(unreadable);
    EXPECT_EQ(ask(), 0);
    EXPECT_EQ(output(), "Commands: ");
    munmap(unreadable, pageSize);
}
