// The vertex layout stream parse: each row gives a stream and the lists it yields,
// written as "tag:[values]" for flat lists and "tag:[(group)(group)]" for group lists,
// non-empty lists only, in tag order.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "nodes/blinkShaper/layout/VertexLayoutStream.h"
#include "tests/support/LayoutStreamWriter.h"
#include "tests/support/RowNames.h"

namespace {

using blinkShaper::IndexGroups;
using blinkShaper::IndexList;
using blinkShaper::VertexLayout;

void writeList(std::ostringstream& out, int tag, const IndexList& list) {
    if (list.empty()) return;
    out << (out.tellp() > 0 ? " " : "") << tag << ":[";
    for (std::size_t i = 0; i < list.size(); ++i) out << (i ? "," : "") << list[i];
    out << "]";
}

void writeGroups(std::ostringstream& out, int tag, const IndexGroups& groups) {
    if (groups.empty()) return;
    out << (out.tellp() > 0 ? " " : "") << tag << ":[";
    for (const IndexList& group : groups) {
        out << "(";
        for (std::size_t i = 0; i < group.size(); ++i) out << (i ? "," : "") << group[i];
        out << ")";
    }
    out << "]";
}

// Which member each tag fills, written out here rather than read from the layout table,
// so that a wrong row of VertexLayoutLists.def fails these cases.
std::string describe(const VertexLayout& l) {
    std::ostringstream out;
    writeList(out, 0, l.upInnerLine);
    writeList(out, 1, l.upOuterLine);
    writeGroups(out, 2, l.upBetweenPoints);
    writeGroups(out, 3, l.upCenterPoints);
    writeList(out, 4, l.lowInnerLine);
    writeList(out, 5, l.lowOuterLine);
    writeGroups(out, 6, l.lowBetweenPoints);
    writeGroups(out, 7, l.lowCenterPoints);
    writeList(out, 8, l.inCorner);
    writeGroups(out, 9, l.inBetweenPoints);
    writeGroups(out, 10, l.inCenterPoints);
    writeList(out, 11, l.outCorner);
    writeGroups(out, 12, l.outBetweenPoints);
    writeGroups(out, 13, l.outCenterPoints);
    return out.str();
}

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

struct Case {
    const char* name;
    std::vector<std::int32_t> stream;
    const char* expected;
};

const Case kCases[] = {
    {"empty stream", {}, ""},
    {"one flat section", {0, 5, 1, 2, 3, 4, 5}, "0:[1,2,3,4,5]"},
    {"every tag once",
     {0, 1,  10, 1, 1,  11, 2, 2, 1, 12, 3,  2, 1, 13, 4,  1, 14, 5,  1,  15, 6, 2,  1,  16, 7, 2,
      1, 17, 8,  2, 18, 19, 9, 2, 1, 20, 10, 2, 1, 21, 11, 2, 22, 23, 12, 2,  1, 24, 13, 2,  1, 25},
     "0:[10] 1:[11] 2:[(12)] 3:[(13)] 4:[14] 5:[15] 6:[(16)] 7:[(17)] 8:[18,19] 9:[(20)] 10:[(21)] 11:[22,23] "
     "12:[(24)] 13:[(25)]"},
    {"a later section of a tag replaces the earlier", {1, 2, 7, 8, 1, 1, 9}, "1:[9]"},
    {"a later count 0 empties the list", {1, 2, 7, 8, 1, 0}, ""},
    {"groups with an empty one", {2, 6, 2, 7, 8, 0, 1, 9}, "2:[(7,8)()(9)]"},
    {"a negative group count is an empty group", {3, 3, -3, 1, 5}, "3:[()(5)]"},
    {"a group takes values of the next section", {2, 2, 3, 7, 0, 2, 5, 6}, "0:[5,6] 2:[(7,0,2)]"},
    {"tag 14 ends the parse", {0, 1, 4, 14, 1, 3, 1, 1, 5}, "0:[4]"},
    {"a negative tag ends the parse", {0, 1, 4, -2, 0, 1, 1, 5}, "0:[4]"},
    {"a payload past the end is not applied", {0, 1, 4, 1, 5, 1, 2}, "0:[4]"},
    {"count -1 empties its list and ends the parse", {1, 1, 9, 1, -1, 0, 1, 3}, ""},
    {"count -1 on a group list empties it", {2, 1, 0, 2, -1, 0, 1, 3}, ""},
    {"count -2 ends the parse unapplied", {1, 1, 9, 1, -2, 0, 1, 3}, "1:[9]"},
    {"sections in any order", {8, 2, 1, 2, 0, 1, 5}, "0:[5] 8:[1,2]"},
    // Reads that the stream does not hold: the parse stops where they would begin.
    {"a stream of one value", {0}, ""},
    {"a header at the last position", {0, 1, 4, 1}, "0:[4]"},
    {"a group past the stream's end is dropped", {0, 1, 4, 2, 3, 1, 7, 5}, "0:[4] 2:[(7)]"},
    {"a count at the integer limit", {0, 1, 4, 1, kMax, 1}, "0:[4]"},
    {"a count just below the limit", {0, kMax - 1}, ""},
    {"the smallest count", {0, 1, 4, 0, kMin}, "0:[4]"},
    {"the smallest tag", {kMin, 0, 0, 1, 4}, ""},
    {"a group count at the limit", {3, 3, 1, 8, kMax}, "3:[(8)]"},
    {"a group count at the limit, first group", {2, 2, kMax, 1}, ""},
};

class LayoutStream : public ::testing::TestWithParam<Case> {};

TEST_P(LayoutStream, YieldsTheLists) {
    EXPECT_EQ(describe(blinkShaper::parseVertexLayout(GetParam().stream)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, LayoutStream, ::testing::ValuesIn(kCases), RowName());

// The writer that the tests and benchmarks build their streams with.
TEST(LayoutStreamWriter, WritesSectionsThatParseBack) {
    VertexLayout layout;
    layout.upInnerLine = {1, 2};
    layout.upOuterLine = {3};
    layout.upBetweenPoints = {{4, 5}, {}, {6}};
    layout.lowCenterPoints = {{}};
    layout.inCorner = {7, 8};
    layout.outCenterPoints = {{9}, {10, 11}};
    // Every tag in order, an empty list as a section of count 0.
    const std::vector<std::int32_t> sections[] = {{0, 2, 1, 2},
                                                  {1, 1, 3},
                                                  {2, 6, 2, 4, 5, 0, 1, 6},
                                                  {3, 0},
                                                  {4, 0},
                                                  {5, 0},
                                                  {6, 0},
                                                  {7, 1, 0},
                                                  {8, 2, 7, 8},
                                                  {9, 0},
                                                  {10, 0},
                                                  {11, 0},
                                                  {12, 0},
                                                  {13, 5, 1, 9, 2, 10, 11}};
    std::vector<std::int32_t> expected;
    for (const auto& section : sections) expected.insert(expected.end(), section.begin(), section.end());
    const std::vector<std::int32_t> stream = layoutWriter::writeLayout(layout);
    EXPECT_EQ(stream, expected);
    EXPECT_EQ(describe(blinkShaper::parseVertexLayout(stream)), describe(layout));
}

// Two columns; place p has inner vertex 10p, outer 10p + 1, centre group {10p + 2} and
// between group {10p + 3, 10p + 4}. Places 1 and 2 are upper columns 1 and 0, place 3
// the inner corner, places 4 and 5 lower columns 0 and 1, place 0 the outer corner.
TEST(LayoutStreamWriter, SpreadsEachContourPlaceOverItsLists) {
    std::vector<layoutWriter::PlaceVertices> places;
    for (int p = 0; p < 6; ++p) places.push_back({10 * p, 10 * p + 1, {10 * p + 2}, {10 * p + 3, 10 * p + 4}});
    EXPECT_EQ(describe(layoutWriter::layoutOfPlaces(2, places)),
              "0:[20,10] 1:[21,11] 2:[(23,24)(13,14)] 3:[(22)(12)] 4:[40,50] 5:[41,51] 6:[(43,44)(53,54)] "
              "7:[(42)(52)] 8:[30,31] 9:[(33,34)] 10:[(32)] 11:[0,1] 12:[(3,4)] 13:[(2)]");
}

}  // namespace
