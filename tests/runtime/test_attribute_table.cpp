// Attribute rows: the declaration each row gives, and the shared presence-and-class check.
#include "runtime/AttributeTable.h"
#include "runtime/InputCheck.h"
#include "runtime/ValueClasses.h"
#include "tests/support/SceneFixture.h"

namespace {

// A row lists name, key, type, flag bits, default, minimum, maximum and default string.
// declarationOf turns each flag bit into its boolean, each limit into hasMin or hasMax plus
// component 0, and the default into component 0.
TEST(AttributeTable, DeclarationTakesEveryFieldOfItsRow) {
    // kNoFlags and kNoLimit leave every boolean false, so the default string is the only field
    // this row adds.
    constexpr AttributeRow kPattern{"controlPattern", "chain__controlPattern", kString, kNoFlags, 0.0, kNoLimit,
                                    kNoLimit,         "path_{i}_control"};
    constexpr AttributeRow kWeights{"autoTangents", "chain__autoTangents", kDouble, kKeyable | kArray | kIndexed, 1.0,
                                    limitAt(0.0),   limitAt(1.0)};
    // Limits are stored as given, not checked against the default: a maximum of -2.0 below the 0.0
    // default still sets hasMax.
    constexpr AttributeRow kOutputs{"outputScale", "chain__outputScale", kVector, kOutput | kHidden | kDataArray, 0.0,
                                    kNoLimit,      limitAt(-2.0)};

    const AttributeDecl pattern = declarationOf(kPattern);
    EXPECT_EQ(pattern.name, "controlPattern");
    EXPECT_EQ(pattern.key, "chain__controlPattern");
    EXPECT_EQ(pattern.type, kString);
    EXPECT_EQ(pattern.defaultString, "path_{i}_control");
    EXPECT_FALSE(pattern.isOutput || pattern.keyable || pattern.hidden || pattern.isArray || pattern.indexed ||
                 pattern.dataArray || pattern.hasMin || pattern.hasMax);

    const AttributeDecl weights = declarationOf(kWeights);
    EXPECT_TRUE(weights.keyable && weights.isArray && weights.indexed);
    EXPECT_FALSE(weights.isOutput || weights.hidden || weights.dataArray);
    EXPECT_EQ(weights.defaultValue[0], 1.0);
    EXPECT_TRUE(weights.hasMin && weights.hasMax);
    EXPECT_EQ(weights.minValue[0], 0.0);
    EXPECT_EQ(weights.maxValue[0], 1.0);
    EXPECT_TRUE(weights.defaultString.empty());

    const AttributeDecl outputs = declarationOf(kOutputs);
    EXPECT_TRUE(outputs.isOutput && outputs.hidden && outputs.dataArray);
    EXPECT_FALSE(outputs.keyable || outputs.isArray || outputs.indexed || outputs.hasMin);
    EXPECT_TRUE(outputs.hasMax);
    EXPECT_EQ(outputs.maxValue[0], -2.0);
}

// visitDeclaredClass calls the visitor with a tag whose Type is the value class for a declared
// type, and returns true. When no class fits, it returns false without calling the visitor, as for
// kNurbsCurve, the unused value 9 and kHostOnlyClass.
TEST(AttributeTable, EachDeclaredTypeNamesItsClass) {
    struct Case {
        std::int32_t type;
        const char* className;  // null: no class
    };
    const Case cases[] = {{kBoolean, "GxBoolean"},
                          {kInt, "GxInt"},
                          {kFloat, "GxFloat"},
                          {kDouble, "GxDouble"},
                          {kVector, "GxVector"},
                          {kMatrix, "GxMatrix"},
                          {kMesh, "GxMesh"},
                          {kNurbsCurve, nullptr},
                          {kNurbsSurface, "GxNurbsSurface"},
                          {9, nullptr},
                          {kCompound, "GxCompound"},
                          {kMessage, "GxMessage"},
                          {kString, "GxString"},
                          {kHostOnlyClass, nullptr}};
    for (const Case& c : cases) {
        const char* found = nullptr;
        // found is set only inside the visitor, so it stays null whenever no class is named.
        const bool named = visitDeclaredClass(c.type, [&](auto tag) { found = decltype(tag)::Type::className; });
        EXPECT_EQ(named, c.className != nullptr) << c.type;
        if (c.className) {
            EXPECT_STREQ(found, c.className) << c.type;
        }
    }
}

// Each class of the list gives back the type it is listed with, also as a constant.
TEST(AttributeTable, EachClassGivesTheTypeThatNamesIt) {
    // The mapping runs one way for GxPtr: it reports kHostOnlyClass, yet visitDeclaredClass names
    // no class for that type, so no attribute can be declared as it.
    static_assert(declarationTypeOf<GxVector>() == kVector);
    static_assert(declarationTypeOf<GxPtr>() == kHostOnlyClass);
    int visited = 0;
    // visitValueClasses passes each class with its listed type. Returning false each time lets the
    // walk reach all 12 classes.
    visitValueClasses([&](auto tag, std::int32_t declarationType) {
        using Class = typename decltype(tag)::Type;
        EXPECT_EQ(declarationTypeOf<Class>(), declarationType) << Class::className;
        ++visited;
        return false;
    });
    EXPECT_EQ(visited, 12);
}

// The check that a list holds each row to at compile time where it expands a constant
// named after the attribute beside the attribute's name.
TEST(AttributeTable, ConstantIsTheNameCapitalised) {
    // isCapitalised is usable at compile time, which lists need for their static check.
    static_assert(isCapitalised("NumControls", "numControls"));
    struct Case {
        const char* constant;
        const char* name;
        bool agree;
    };
    // Agreement needs equal length, a capital first letter equal to the name's first letter in
    // either case, and every later letter identical. An empty constant never agrees, and "Pins"
    // fails against "pin" on length alone.
    const Case cases[] = {
        {"NumControls", "numControls", true},
        {"X", "x", true},
        {"NumControls", "NumControls", true},    // already capitalised
        {"numControls", "numControls", false},   // the first letter not capitalised
        {"NumControls", "numcontrols", false},   // a later letter differs
        {"NumControl", "numControls", false},    // one letter short
        {"NumControlss", "numControls", false},  // one letter long
        {"Pins", "pin", false},
        {"", "", false},
        {"A", "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isCapitalised(c.constant, c.name), c.agree) << c.constant << " " << c.name;
}

// The fixture map holds every entry checkDeclaredInputs reads, each of its expected class:
// DEBUG_MODE (GxInt), CACHE_ATTRIBUTES (GxBoolean) and ENVELOPE (GxFloat), then n__mesh and
// n__count from kRows.
class DeclaredInputs : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        node = gxplatform::createNode("node1", "someNode");
        values["DEBUG_MODE"] = std::make_shared<GxInt>();
        values["CACHE_ATTRIBUTES"] = std::make_shared<GxBoolean>();
        values["ENVELOPE"] = std::make_shared<GxFloat>();
        values["n__mesh"] = std::make_shared<GxMesh>();
        values["n__count"] = std::make_shared<GxInt>();
    }
    MObject node;
    AttributeMap values;
};

// The flags first, then the inputs in table order; outputs and curves are not looked up.
constexpr AttributeRow kRows[] = {
    {"mesh", "n__mesh", kMesh},
    {"result", "n__result", kDouble, kOutput},
    {"curve", "n__curve", kNurbsCurve},
    {"count", "n__count", kInt},
};

// checkDeclaredInputs returns true and logs nothing when all entries pass. Otherwise it returns
// false and logs one message for the first fault in check order, so a second fault in the same map
// goes unreported.
TEST_F(DeclaredInputs, FlagsThenInputsInTableOrder) {
    struct Case {
        const char* name;
        void (*change)(AttributeMap&);
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"all present", [](AttributeMap&) {}, {}},
        {"SOA_ENABLED is not checked", [](AttributeMap& v) { v["SOA_ENABLED"] = std::make_shared<GxInt>(); }, {}},
        {"ENVELOPE of another class before a missing input",
         [](AttributeMap& v) {
             // Two faults, yet only the ENVELOPE message appears, because the flags are checked
             // before any input.
             v["ENVELOPE"] = std::make_shared<GxDouble>();
             v.erase("n__count");
         },
         {"node1: get attributes: invalid type of 'ENVELOPE' (GxFloat expected)"}},
        {"DEBUG_MODE before CACHE_ATTRIBUTES",
         [](AttributeMap& v) {
             // Both flags are gone, but only DEBUG_MODE is named, since it is checked first.
             v.erase("DEBUG_MODE");
             v.erase("CACHE_ATTRIBUTES");
         },
         {"node1: get attributes: cannot find 'DEBUG_MODE' (GxInt) attribute"}},
        {"the first input in table order",
         [](AttributeMap& v) {
             // n__mesh comes first in kRows, so its wrong class hides the missing n__count.
             v["n__mesh"] = std::make_shared<GxNurbsSurface>();
             v.erase("n__count");
         },
         {"node1: get attributes: invalid type of 'n__mesh' (GxMesh expected)"}},
        {"the last input",
         [](AttributeMap& v) { v.erase("n__count"); },
         {"node1: get attributes: cannot find 'n__count' (GxInt) attribute"}},
    };
    for (const Case& c : cases) {
        // Each case edits a copy, so the fixture map stays whole for the next case.
        AttributeMap changed = values;
        c.change(changed);
        gxplatform::clearMessageLog();
        EXPECT_EQ(checkDeclaredInputs(changed, kRows, node), c.errors.empty()) << c.name;
        EXPECT_EQ(errors(), c.errors) << c.name;
    }
}

}  // namespace
