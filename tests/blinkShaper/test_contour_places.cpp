// The contour numbering: for a few column counts, the place of every upper and lower
// column and of both corners, written out in full, and the part and column that each
// place gives back.
#include <gtest/gtest.h>

#include <vector>

#include "nodes/blinkShaper/layout/ContourPlaces.h"

namespace {

using blinkShaper::ContourPart;

// The expected numbering for one column count: the place of the outer corner, of each upper
// column, of the inner corner and of each lower column, plus the total place count.
struct Case {
    int columns;
    int outerCorner;
    std::vector<int> upper;  // column 0 first
    int innerCorner;
    std::vector<int> lower;  // column 0 first
    int count;
};

// As the rows show, the outer corner is 0, upper column k sits at N - k, the inner corner at N +
// 1, lower column k at N + 2 + k, and the count is 2N + 2. For N = 3 that gives upper 3, 2, 1,
// inner 4, lower 5, 6, 7 and count 8.
const Case kCases[] = {
    {1, 0, {1}, 2, {3}, 4},
    {2, 0, {2, 1}, 3, {4, 5}, 6},
    {3, 0, {3, 2, 1}, 4, {5, 6, 7}, 8},
    {9, 0, {9, 8, 7, 6, 5, 4, 3, 2, 1}, 10, {11, 12, 13, 14, 15, 16, 17, 18, 19}, 20},
};

TEST(ContourPlaces, EveryColumnAndCornerHasItsPlace) {
    for (const Case& row : kCases) {
        const int n = row.columns;
        EXPECT_EQ(blinkShaper::outerCornerPlace(n), row.outerCorner) << "N = " << n;
        EXPECT_EQ(blinkShaper::innerCornerPlace(n), row.innerCorner) << "N = " << n;
        EXPECT_EQ(blinkShaper::contourPlaceCount(n), row.count) << "N = " << n;
        for (int k = 0; k < n; ++k) {
            EXPECT_EQ(blinkShaper::upperPlace(n, k), row.upper[static_cast<std::size_t>(k)])
                << "N = " << n << ", k " << k;
            EXPECT_EQ(blinkShaper::lowerPlace(n, k), row.lower[static_cast<std::size_t>(k)])
                << "N = " << n << ", k " << k;
        }
    }
}

// Checks the inverse mapping: each place listed in the table gives back its part and column, and
// both corners report column 0.
TEST(ContourPlaces, EachPlaceGivesBackItsPartAndColumn) {
    for (const Case& row : kCases) {
        const int n = row.columns;
        const auto expectOwner = [n](int place, ContourPart part, int column) {
            const blinkShaper::PlaceOwner owner = blinkShaper::placeOwner(n, place);
            EXPECT_TRUE(owner.found) << "N = " << n << ", place " << place;
            EXPECT_EQ(owner.part, part) << "N = " << n << ", place " << place;
            EXPECT_EQ(owner.column, column) << "N = " << n << ", place " << place;
        };
        expectOwner(row.outerCorner, ContourPart::outerCorner, 0);
        expectOwner(row.innerCorner, ContourPart::innerCorner, 0);
        for (int k = 0; k < n; ++k) {
            expectOwner(row.upper[static_cast<std::size_t>(k)], ContourPart::upperColumn, k);
            expectOwner(row.lower[static_cast<std::size_t>(k)], ContourPart::lowerColumn, k);
        }
        // The places just outside the range, -1 and count, have no owner, so found is false.
        EXPECT_FALSE(blinkShaper::placeOwner(n, -1).found) << "N = " << n;
        EXPECT_FALSE(blinkShaper::placeOwner(n, row.count).found) << "N = " << n;
    }
}

// The corners are single places; only the two lid rows hold one place per column.
TEST(ContourPlaces, OnlyTheLidRowsHaveAPlacePerColumn) {
    EXPECT_TRUE(blinkShaper::isColumnPart(ContourPart::upperColumn));
    EXPECT_TRUE(blinkShaper::isColumnPart(ContourPart::lowerColumn));
    EXPECT_FALSE(blinkShaper::isColumnPart(ContourPart::innerCorner));
    EXPECT_FALSE(blinkShaper::isColumnPart(ContourPart::outerCorner));
}

}  // namespace
