// The eyelid node's attribute tree, compared field by field with a table written out
// independently of the node's own.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "nodes/blinkShaper/MyNode.h"

namespace {

// One expected declaration record: the name, the key, the declaration type written as a literal
// number, the flags, element 0 of the default and of each limit, and the number of children.
struct Expected {
    const char* name;
    const char* key;
    std::int32_t type;
    bool isOutput, keyable, hidden, isArray, dataArray;
    double defaultValue;
    bool hasMin;
    double minValue;
    bool hasMax;
    double maxValue;
    std::size_t children;
};

// clang-format off
const Expected kTopLevel[] = {
    {"meshBase",   "blinkShaper__meshBase",               6,  false, false, false, false, false, 0, false, 0, false, 0, 0},
    {"eyesData",   "blinkShaper__eyes__eyesData",         10, false, false, false, true,  false, 0, false, 0, false, 0, 22},
    {"time",       "blinkShaper__eyes__time",             2,  false, false, true,  false, false, 0, false, 0, false, 0, 0},
    {"softRegion", "blinkShaper__softRegion__softRegion", 1,  false, false, true,  true,  true,  0, false, 0, false, 0, 0},
};

// The 22 children of eyesData, in declaration order; expectTree compares them by position, so
// their order is checked too. closeEye is limited to [0, 1] and closeLine to [-1, 1]. The mount
// sizes have only a minimum of 0. startLine is the only output in the tree.
const Expected kEyeChildren[] = {
    {"eyeEnvelope",         "blinkShaper__eyes__eyeEnvelope",         0, false, false, false, false, false, 0, false, 0,  false, 0, 0},
    {"openEyeCurve",        "blinkShaper__eyes__openEyeCurve",        7, false, false, false, false, false, 0, false, 0,  false, 0, 0},
    {"openEyeBaseCurve",    "blinkShaper__eyes__openEyeBaseCurve",    7, false, false, false, false, false, 0, false, 0,  false, 0, 0},
    {"overOpenEyeCurve",    "blinkShaper__eyes__overOpenEyeCurve",    7, false, false, false, false, false, 0, false, 0,  false, 0, 0},
    {"closeOuterCurve",     "blinkShaper__eyes__closeOuterCurve",     7, false, false, false, false, false, 0, false, 0,  false, 0, 0},
    {"openOuterCurve",      "blinkShaper__eyes__openOuterCurve",      7, false, false, false, false, false, 0, false, 0,  false, 0, 0},
    {"overOpenOuterCurve",  "blinkShaper__eyes__overOpenOuterCurve",  7, false, false, false, false, false, 0, false, 0,  false, 0, 0},
    {"nurbsSphere",         "blinkShaper__eyes__nurbsSphere",         8, false, false, false, false, false, 0, false, 0,  false, 0, 0},
    {"centerEye",           "blinkShaper__eyes__centerEye",           4, false, false, false, false, false, 0, false, 0,  false, 0, 0},
    {"smoothOuter",         "blinkShaper__eyes__smoothOuter",         1, false, true,  false, false, false, 3, false, 0,  false, 0, 0},
    {"closeEye",            "blinkShaper__eyes__closeEye",            3, false, true,  false, false, false, 0, true,  0,  true,  1, 0},
    {"closeLine",           "blinkShaper__eyes__closeLine",           3, false, true,  false, false, false, 0, true,  -1, true,  1, 0},
    {"vertices",            "blinkShaper__eyes__vertices",            1, false, false, true,  true,  true,  0, false, 0,  false, 0, 0},
    {"upperCurve",          "blinkShaper__eyes__upperCurve",          7, false, false, false, false, false, 0, false, 0,  false, 0, 0},
    {"upperMountSize",      "blinkShaper__eyes__upperMountSize",      3, false, true,  false, false, false, 0, true,  0,  false, 0, 0},
    {"upperOuter",          "blinkShaper__eyes__upperOuter",          3, false, true,  false, false, false, 1, false, 0,  false, 0, 0},
    {"lowerCurve",          "blinkShaper__eyes__lowerCurve",          7, false, false, false, false, false, 0, false, 0,  false, 0, 0},
    {"lowerMountSize",      "blinkShaper__eyes__lowerMountSize",      3, false, true,  false, false, false, 0, true,  0,  false, 0, 0},
    {"lowerOuter",          "blinkShaper__eyes__lowerOuter",          3, false, true,  false, false, false, 1, false, 0,  false, 0, 0},
    {"overDirectionOffset", "blinkShaper__eyes__overDirectionOffset", 3, false, false, false, false, false, 0, false, 0,  false, 0, 0},
    {"startLine",           "blinkShaper__eyes__startLine",           3, true,  false, false, false, false, 0, false, 0,  false, 0, 0},
    {"movableCurves",       "blinkShaper__eyes__movableCurves",       0, false, false, false, false, false, 0, false, 0,  false, 0, 0},
};
// clang-format on

// Every field of one record; a limit's value is 0 where its flag is false, and the
// second to fourth elements of the defaults and limits are always 0.
void expectRecord(const AttributeDecl& d, const Expected& e) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ(d.name, e.name);
    EXPECT_EQ(d.key, e.key);
    EXPECT_EQ(d.type, e.type);
    EXPECT_EQ(d.isOutput, e.isOutput);
    EXPECT_EQ(d.keyable, e.keyable);
    EXPECT_EQ(d.hidden, e.hidden);
    EXPECT_EQ(d.isArray, e.isArray);
    // No record in the tree is indexed or has labels or a default string, so these fields are
    // compared with constants rather than with table columns.
    EXPECT_FALSE(d.indexed);
    EXPECT_EQ(d.dataArray, e.dataArray);
    EXPECT_TRUE(d.labels.empty());
    EXPECT_EQ(d.defaultString, "");
    EXPECT_EQ(d.hasMin, e.hasMin);
    EXPECT_EQ(d.hasMax, e.hasMax);
    // The table gives only element 0 of each four-element value, and the rest must be 0. So
    // closeLine expects minValue {-1, 0, 0, 0} and maxValue {1, 0, 0, 0}, while smoothOuter
    // expects a minValue of all zeros because its hasMin is false.
    const double defaults[4] = {e.defaultValue, 0, 0, 0};
    const double minima[4] = {e.hasMin ? e.minValue : 0, 0, 0, 0};
    const double maxima[4] = {e.hasMax ? e.maxValue : 0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(d.defaultValue[i], defaults[i]) << "defaultValue[" << i << "]";
        EXPECT_EQ(d.minValue[i], minima[i]) << "minValue[" << i << "]";
        EXPECT_EQ(d.maxValue[i], maxima[i]) << "maxValue[" << i << "]";
    }
    // This counts children only; expectTree compares the eyesData children themselves.
    EXPECT_EQ(d.children.size(), e.children);
}

// Requires `list` to end with exactly the four top-level records, starting at `from`. The second
// of them, eyesData, must hold the 22 children, each with no children of its own. A failed ASSERT
// returns from the helper, so the indexing below never runs past the list.
void expectTree(const std::vector<AttributeDecl>& list, std::size_t from) {
    ASSERT_EQ(list.size(), from + std::size(kTopLevel));
    for (std::size_t i = 0; i < std::size(kTopLevel); ++i) expectRecord(list[from + i], kTopLevel[i]);
    const auto& children = list[from + 1].children;
    ASSERT_EQ(children.size(), std::size(kEyeChildren));
    for (std::size_t i = 0; i < children.size(); ++i) {
        expectRecord(children[i], kEyeChildren[i]);
        EXPECT_TRUE(children[i].children.empty());
    }
}

}  // namespace

// On an empty list, declareAttributes must produce exactly the tree, with nothing before it.
TEST(BlinkShaperDeclarations, EveryRecordAndChildFieldByField) {
    MyNode node;
    std::vector<AttributeDecl> list;
    node.declareAttributes(list);
    expectTree(list, 0);
}

// A list with one foreign record, then two calls. Each call appends a full copy of the tree,
// giving 1 + 4 + 4 = 9 records, and the foreign record stays first.
TEST(BlinkShaperDeclarations, AppendsBehindWhatTheListHoldsEveryTime) {
    MyNode node;
    std::vector<AttributeDecl> list;
    list.emplace_back("earlier", "other__earlier", kInt, false);
    node.declareAttributes(list);
    node.declareAttributes(list);
    ASSERT_EQ(list.size(), 9u);
    EXPECT_EQ(list[0].key, "other__earlier");
    // The first copy sits at indices 1 to 4. It is copied into its own vector so that expectTree's
    // size check, which wants the tree to end the list, holds for it.
    expectTree(std::vector<AttributeDecl>(list.begin() + 1, list.begin() + 5), 0);
    // The second copy starts at index 5 and ends the list.
    expectTree(list, 5);
}
