#include "support/SceneFixture.h"

#include "runtime/GxNode.h"
#include "runtime/GxValues.h"
#include "runtime/HelpRequest.h"

namespace {

class StubNode : public GxNode {
public:
    void declareAttributes(std::vector<AttributeDecl>&) override {}
};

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
        map["GET_ATTRIBUTES_PTR"] = pointer(&records[0]);
        map["RUN_ATTRIBUTES_PTR"] = pointer(&records[1]);
        map["DEFORM_ATTRIBUTES_PTR"] = pointer(&records[2]);
    }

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
    EXPECT_EQ(earlier.use_count(), 1);
}

TEST_F(Help, ChecksThePointerEntriesInOrder) {
    struct Case {
        const char* name;
        void (*change)(AttributeMap&);
        std::string expected;
    };
    const Case cases[] = {
        {"get missing, run null",
         [](AttributeMap& m) { m.erase("GET_ATTRIBUTES_PTR"); m["RUN_ATTRIBUTES_PTR"] = pointer(nullptr); },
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
        SetUp();
        c.change(map);
        EXPECT_EQ(ask(), 1) << c.name;
        EXPECT_EQ(errors(), std::vector<std::string>{c.expected}) << c.name;
        EXPECT_EQ(output(), "<none>") << c.name;
    }
}

TEST_F(Help, UnusedEntriesChangeNothing) {
    struct Case {
        const char* name;
        void (*change)(AttributeMap&);
    };
    const Case cases[] = {
        {"HELP of another class", [](AttributeMap& m) { m["HELP"] = std::make_shared<GxInt>(); }},
        {"HELP empty pointer", [](AttributeMap& m) { m["HELP"] = nullptr; }},
        {"HELP missing", [](AttributeMap& m) { m.erase("HELP"); }},
        {"NODE_NAME other text", [](AttributeMap& m) { m["NODE_NAME"] = std::make_shared<GxString>("other"); }},
        {"NODE_NAME of another class", [](AttributeMap& m) { m["NODE_NAME"] = std::make_shared<GxInt>(); }},
        {"NODE_NAME missing", [](AttributeMap& m) { m.erase("NODE_NAME"); }},
        {"GX_NODE_PTR null", [](AttributeMap& m) { m["GX_NODE_PTR"] = pointer(nullptr); }},
        {"GX_NODE_PTR missing", [](AttributeMap& m) { m.erase("GX_NODE_PTR"); }},
        {"GX_NODE_PTR of another class", [](AttributeMap& m) { m["GX_NODE_PTR"] = std::make_shared<GxInt>(); }},
    };
    for (const auto& c : cases) {
        SetUp();
        c.change(map);
        EXPECT_EQ(ask(), 0) << c.name;
        EXPECT_EQ(output(), "Commands: ") << c.name;
        EXPECT_TRUE(errors().empty()) << c.name;
    }
}

TEST_F(Help, UnusableNodePointerNamesTheNodeAsANullObject) {
    const std::vector<void (*)(AttributeMap&)> changes = {
        [](AttributeMap& m) { m["GX_NODE_PTR"] = pointer(nullptr); },
        [](AttributeMap& m) { m.erase("GX_NODE_PTR"); },
        [](AttributeMap& m) { m["GX_NODE_PTR"] = std::make_shared<GxString>("chain1"); },
    };
    for (auto change : changes) {
        SetUp();
        change(map);
        map["DEFORM_ATTRIBUTES_PTR"] = pointer(nullptr);
        EXPECT_EQ(ask(), 1);
        EXPECT_EQ(errors(), std::vector<std::string>{": ASSERT error (splineChain:50): Invalid DeformAttributes"});
    }
}
