// The checks of a parsed layout: every size check with its exact line and text,
// and the vertex-index check against the base points. Each row changes one valid
// three-column layout (vertices 0 to 29) and names the fault it must give.
#include <gtest/gtest.h>

#include <string>

#include "nodes/blinkShaper/layout/LayoutChecks.h"

namespace {

using blinkShaper::RunFault;
using blinkShaper::VertexLayout;

// The valid layout uses vertices 0 to 29, so 30 is the first index the vertex check rejects, as
// the "upInnerLine at the count" row shows.
constexpr std::size_t kBasePoints = 30;

// Every row list (the up and low inner, outer, between and centre lists) holds three entries,
// matching upInnerLine's size of 3, and each corner holds two vertices. The groups differ in size
// on purpose: some are empty and some have two members, and the layout still passes. A row that
// changes one list therefore fails for that list alone.
VertexLayout threeColumns() {
    VertexLayout l;
    l.upInnerLine = {0, 1, 2};
    l.upOuterLine = {3, 4, 5};
    l.upBetweenPoints = {{6}, {7}, {8}};
    l.upCenterPoints = {{9}, {}, {10, 11}};
    l.lowInnerLine = {12, 13, 14};
    l.lowOuterLine = {15, 16, 17};
    l.lowBetweenPoints = {{18}, {19}, {20}};
    l.lowCenterPoints = {{}, {}, {21}};
    l.inCorner = {22, 23};
    // Group 1 repeats vertex 29, the largest valid index, and the layout still passes, so neither
    // check rejects a repeated vertex in a group.
    l.inBetweenPoints = {{24}, {29, 29}};
    l.inCenterPoints = {{25}};
    l.outCorner = {26, 27};
    l.outBetweenPoints = {{28}};
    // An empty corner group list passes the size checks, since only the corners themselves are
    // counted.
    l.outCenterPoints = {};
    return l;
}

// One row: change edits a fresh valid layout in place, and line and text give the fault it must
// produce, with line empty for a layout that must pass.
struct Case {
    const char* name;
    void (*change)(VertexLayout&);
    const char* line;  // "" when the layout passes
    const char* text;
};

// The streamed fault->text is evaluated only when EXPECT_FALSE fails, that is, only when the
// optional holds a fault, so it never reads an empty optional.
void fails(const Case& row, const std::optional<RunFault>& fault) {
    if (*row.line == '\0') {
        EXPECT_FALSE(fault) << row.name << ": " << fault->text;
        return;
    }
    // ASSERT_TRUE returns from this helper alone when no fault came back, so the next two lines
    // never dereference an empty optional, and the caller's loop goes on with the next row.
    ASSERT_TRUE(fault) << row.name;
    // EXPECT_STREQ compares the two lines by content, not by pointer.
    EXPECT_STREQ(fault->line, row.line) << row.name;
    EXPECT_EQ(fault->text, row.text) << row.name;
}

const Case kSizeCases[] = {
    {"valid", [](VertexLayout&) {}, "", ""},
    {"empty layout", [](VertexLayout& l) { l = VertexLayout(); }, "41",
     "[upInnerLine] contains 0 elements, and there should be -1 (upInnerLine)"},
    {"no upInnerLine", [](VertexLayout& l) { l.upInnerLine.clear(); }, "41",
     "[upInnerLine] contains 0 elements, and there should be -1 (upInnerLine)"},
    {"upOuterLine short", [](VertexLayout& l) { l.upOuterLine.pop_back(); }, "42",
     "[upOuterLine] contains 2 elements, and there should be 3 (upInnerLine)"},
    {"upBetweenPoints long", [](VertexLayout& l) { l.upBetweenPoints.push_back({}); }, "43",
     "[upBetweenPoints] contains 4 elements, and there should be 3 (upInnerLine)"},
    {"upCenterPoints empty", [](VertexLayout& l) { l.upCenterPoints.clear(); }, "44",
     "[upCenterPoints] contains 0 elements, and there should be 3 (upInnerLine)"},
    {"lowInnerLine long", [](VertexLayout& l) { l.lowInnerLine.push_back(1); }, "45",
     "[lowInnerLine] contains 4 elements, and there should be 3 (upInnerLine)"},
    {"lowOuterLine short", [](VertexLayout& l) { l.lowOuterLine = {1}; }, "46",
     "[lowOuterLine] contains 1 elements, and there should be 3 (upInnerLine)"},
    {"lowBetweenPoints short", [](VertexLayout& l) { l.lowBetweenPoints.pop_back(); }, "47",
     "[lowBetweenPoints] contains 2 elements, and there should be 3 (upInnerLine)"},
    {"lowCenterPoints long", [](VertexLayout& l) { l.lowCenterPoints.resize(5); }, "48",
     "[lowCenterPoints] contains 5 elements, and there should be 3 (upInnerLine)"},
    {"inCorner of three", [](VertexLayout& l) { l.inCorner.push_back(1); }, "51",
     "[inCorner] contains 3 elements, and there should be 2"},
    {"outCorner of one", [](VertexLayout& l) { l.outCorner.pop_back(); }, "52",
     "[outCorner] contains 1 elements, and there should be 2"},
    {"only the first failing list is named",
     [](VertexLayout& l) {
         l.lowOuterLine.clear();
         l.inCorner.clear();
     },
     "46", "[lowOuterLine] contains 0 elements, and there should be 3 (upInnerLine)"},
    {"corner group lists are not counted",
     [](VertexLayout& l) {
         // Seven groups in inBetweenPoints and none in outCenterPoints still pass: corner group
         // lists have no size rule.
         l.inBetweenPoints.resize(7);
         l.outCenterPoints.clear();
     },
     "", ""},
    {"group sizes are not counted", [](VertexLayout& l) { l.upBetweenPoints[1].clear(); }, "", ""},
};

const Case kVertexCases[] = {
    {"valid", [](VertexLayout&) {}, "", ""},
    {"upInnerLine at the count", [](VertexLayout& l) { l.upInnerLine[2] = 30; }, "53",
     "[upInnerLine] contains vertex 30, and there should be 0 to 29 (basePoints)"},
    {"lowOuterLine of -1", [](VertexLayout& l) { l.lowOuterLine[0] = -1; }, "53",
     "[lowOuterLine] contains vertex -1, and there should be 0 to 29 (basePoints)"},
    {"outCorner far out", [](VertexLayout& l) { l.outCorner[1] = 2147483647; }, "53",
     "[outCorner] contains vertex 2147483647, and there should be 0 to 29 (basePoints)"},
    {"a row group", [](VertexLayout& l) { l.upCenterPoints[2][1] = 99; }, "53",
     "[upCenterPoints] contains vertex 99, and there should be 0 to 29 (basePoints)"},
    {"lowBetweenPoints", [](VertexLayout& l) { l.lowBetweenPoints[0][0] = -5; }, "53",
     "[lowBetweenPoints] contains vertex -5, and there should be 0 to 29 (basePoints)"},
    {"group 0 of a corner group list", [](VertexLayout& l) { l.inCenterPoints[0] = {31}; }, "53",
     "[inCenterPoints] contains vertex 31, and there should be 0 to 29 (basePoints)"},
    {"outBetweenPoints", [](VertexLayout& l) { l.outBetweenPoints[0].push_back(40); }, "53",
     "[outBetweenPoints] contains vertex 40, and there should be 0 to 29 (basePoints)"},
    {"inBetweenPoints", [](VertexLayout& l) { l.inBetweenPoints[0] = {30}; }, "53",
     "[inBetweenPoints] contains vertex 30, and there should be 0 to 29 (basePoints)"},
    {"outCenterPoints", [](VertexLayout& l) { l.outCenterPoints = {{-1}}; }, "53",
     "[outCenterPoints] contains vertex -1, and there should be 0 to 29 (basePoints)"},
    {"flat lists are named before group lists",
     [](VertexLayout& l) {
         // Both indexes are out of range, yet outCorner is named ahead of upBetweenPoints, which
         // comes earlier in tag order, because flat lists are checked before group lists.
         l.upBetweenPoints[0][0] = 50;
         l.outCorner[0] = 60;
     },
     "53", "[outCorner] contains vertex 60, and there should be 0 to 29 (basePoints)"},
    // The rig keeps only group 0 of a corner group list: the others are never read.
    {"a later corner group",
     [](VertexLayout& l) {
         // Values past both ends of the range are placed in group 1, and the layout still passes.
         l.inBetweenPoints[1] = {-7, 500};
     },
     "", ""},
    {"empty corner group lists", [](VertexLayout& l) { l.inBetweenPoints.clear(); }, "", ""},
};

TEST(LayoutChecks, SizeChecksNameTheFirstFailingList) {
    for (const Case& row : kSizeCases) {
        // Each row starts from a fresh layout, so one row's change never leaks into the next.
        VertexLayout layout = threeColumns();
        row.change(layout);
        fails(row, blinkShaper::checkLayoutSizes(layout));
    }
}

TEST(LayoutChecks, VertexCheckNamesTheFirstIndexOutsideTheBasePoints) {
    for (const Case& row : kVertexCases) {
        VertexLayout layout = threeColumns();
        row.change(layout);
        // Each vertex row must first pass the size checks, so a size fault can never pass for a
        // vertex fault.
        ASSERT_FALSE(blinkShaper::checkLayoutSizes(layout)) << row.name;
        fails(row, blinkShaper::checkLayoutVertices(layout, kBasePoints));
    }
}

TEST(LayoutChecks, NoBasePointsRejectsEveryIndex) {
    // With zero base points the range reads "0 to -1", so the first vertex of the first list,
    // upInnerLine's 0, already fails.
    const auto fault = blinkShaper::checkLayoutVertices(threeColumns(), 0);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->text, "[upInnerLine] contains vertex 0, and there should be 0 to -1 (basePoints)");
}

}  // namespace
