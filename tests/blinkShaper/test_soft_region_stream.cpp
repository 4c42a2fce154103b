// The soft-region stream parse and the record build from it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "nodes/blinkShaper/softRegions/SoftRegionBuild.h"
#include "nodes/blinkShaper/softRegions/SoftRegionStream.h"

namespace {

using blinkShaper::SoftRegionEntry;

// "a,b:(group) a,b:(group)"
std::string describe(const std::vector<SoftRegionEntry>& entries) {
    // Prints each entry as "anchorA,anchorB:(group)", with a space before every entry but the
    // first (tellp is 0 only before the first write), so an empty list gives "".
    std::ostringstream out;
    for (const SoftRegionEntry& e : entries) {
        out << (out.tellp() > 0 ? " " : "") << e.anchorA << "," << e.anchorB << ":(";
        for (std::size_t i = 0; i < e.group.size(); ++i) out << (i ? "," : "") << e.group[i];
        out << ")";
    }
    return out.str();
}

// Used as a group count that no stream in the table can fill, so its record is never complete.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

struct StreamCase {
    const char* name;
    std::vector<std::int32_t> stream;
    const char* expected;
};

// The expected text implies this layout: anchorA, anchorB, a group count, then that many group
// indices, with -1 skipped wherever it falls. In "two records", 12,40,3 takes 7,8,9 and 5,6,1
// takes 20.
const StreamCase kStreamCases[] = {
    {"empty", {}, ""},
    {"only padding", {-1, -1, -1}, ""},
    {"two records", {12, 40, 3, 7, 8, 9, 5, 6, 1, 20}, "12,40:(7,8,9) 5,6:(20)"},
    {"padding anywhere", {-1, 12, -1, 40, -1, 3, 7, -1, 8, 9, -1, -1, 5, 6, 1, -1, 20, -1}, "12,40:(7,8,9) 5,6:(20)"},
    {"a repeated vertex is kept", {1, 2, 3, 4, 4, 4}, "1,2:(4,4,4)"},
    // A record that the stream ends inside is dropped; those before it stay.
    {"ends after the anchors", {1, 2, 1, 3, 4, 5}, "1,2:(3)"},
    {"ends inside the group", {1, 2, 1, 3, 4, 5, 3, 6, 7}, "1,2:(3)"},
    {"a count of 0 never ends its record", {1, 2, 0, 3, 4, 5, 6, 7}, ""},
    {"a negative count never ends its record", {1, 2, 1, 9, 4, 5, -3, 6, 7, 8}, "1,2:(9)"},
    {"a count at the integer limit", {1, 2, 1, 9, 4, 5, kMax, 1}, "1,2:(9)"},
};

// The row name goes into each failure message, so a failing expectation names its case.
TEST(SoftRegionStream, YieldsTheCompleteRecords) {
    for (const StreamCase& row : kStreamCases)
        EXPECT_EQ(describe(blinkShaper::parseSoftRegionStream(row.stream)), row.expected) << row.name;
}

// One stream to parse and the fault text the vertex check should give for four base points.
struct VertexCase {
    const char* name;
    std::vector<std::int32_t> stream;
    const char* text;  // "" when every index is inside the four base points
};

// With four base points the valid indices are 0 to 3. In "a dropped record is not checked", 99 and
// 98 follow a complete record but never complete one of their own, so the parse drops them before
// the check sees them.
const VertexCase kVertexCases[] = {
    {"inside", {0, 1, 2, 2, 3}, ""},
    {"anchorA at the count", {4, 1, 1, 2}, "[softRegion] contains vertex 4, and there should be 0 to 3 (basePoints)"},
    {"anchorB below 0", {0, -2, 1, 2}, "[softRegion] contains vertex -2, and there should be 0 to 3 (basePoints)"},
    {"a group index", {0, 1, 2, 3, 9}, "[softRegion] contains vertex 9, and there should be 0 to 3 (basePoints)"},
    {"the first bad record is named",
     {0, 1, 1, 7, 8, 1, 1, 2},
     "[softRegion] contains vertex 7, and there should be 0 to 3 (basePoints)"},
    {"a dropped record is not checked", {0, 1, 1, 2, 99, 98}, ""},
};

TEST(SoftRegionStream, VertexCheckNamesTheFirstIndexOutsideTheBasePoints) {
    for (const VertexCase& row : kVertexCases) {
        // The check gets the parsed entries, not the raw stream, so it sees only complete records.
        const auto fault = blinkShaper::checkSoftRegionVertices(blinkShaper::parseSoftRegionStream(row.stream), 4);
        if (*row.text == '\0') {
            EXPECT_FALSE(fault) << row.name;
            continue;
        }
        // ASSERT ends the whole test, not just this row, because the lines after it dereference
        // fault.
        ASSERT_TRUE(fault) << row.name;
        EXPECT_STREQ(fault->line, "161") << row.name;
        EXPECT_EQ(fault->text, row.text) << row.name;
    }
}

// Base points 0 and 1 share one position, which gives the zero-length cases.
TEST(SoftRegionRecords, RestMeasuresComeFromTheBasePoints) {
    const std::vector<Imath::V3d> basePoints{{1.0, 2.0, 3.0}, {1.0, 2.0, 3.0}, {4.0, 6.0, 3.0}, {2.0, 3.0, 3.0}};
    struct Case {
        const char* name;
        SoftRegionEntry entry;
        Imath::V3d direction;
        float length;
        Imath::V3d pivot;
    };
    // Each expected value follows from the base points: in "3-4-5 triangle", point 2 minus point 0
    // is (3, 4, 0), so the length is 5 and the direction (0.6, 0.8, 0). In every row the pivot is
    // anchorB's rest position, and when the length is zero so is the direction.
    const Case cases[] = {
        {"3-4-5 triangle", {2, 0, {1, 3}}, {0.6, 0.8, 0.0}, 5.0f, {1.0, 2.0, 3.0}},
        {"equal anchors", {1, 1, {0}}, {0.0, 0.0, 0.0}, 0.0f, {1.0, 2.0, 3.0}},
        {"same rest position", {0, 1, {0}}, {0.0, 0.0, 0.0}, 0.0f, {1.0, 2.0, 3.0}},
        // d = (1, 1, 0): the float nearest to sqrt(2), not the double.
        {"length rounded to float", {3, 1, {}}, {M_SQRT1_2, M_SQRT1_2, 0.0}, 1.41421354f, {1.0, 2.0, 3.0}},
    };
    for (const Case& row : cases) {
        const auto records = blinkShaper::buildSoftRegionRecords({row.entry}, basePoints);
        ASSERT_EQ(records.size(), 1u) << row.name;
        const auto& r = records[0];
        EXPECT_EQ(r.anchorA, row.entry.anchorA) << row.name;
        EXPECT_EQ(r.anchorB, row.entry.anchorB) << row.name;
        EXPECT_EQ(r.group, row.entry.group) << row.name;
        // The direction is compared within 1e-15, but the float length is compared exactly.
        EXPECT_NEAR((r.restDirection - row.direction).length(), 0.0, 1e-15) << row.name;
        EXPECT_EQ(r.restLength, row.length) << row.name;
        EXPECT_EQ(r.pivotMatrix.translation(), row.pivot) << row.name;
        EXPECT_EQ(r.pivotInverse.translation(), -row.pivot) << row.name;
        // The two pivot matrices must multiply to exactly the identity, not just nearly.
        EXPECT_EQ(r.pivotMatrix * r.pivotInverse, Imath::M44d()) << row.name;
    }
}

}  // namespace
