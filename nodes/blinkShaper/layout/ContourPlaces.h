#pragma once
// Which contour place each lid column and each corner of an eye has: the index of its
// point on every lid curve and working curve. The rule of each part is a row of
// ContourPlaces.def; for N columns per lid:
//
//   place   0        1 ... N            N + 1         N + 2 ... 2N + 1
//   holds   outer    upper columns      inner         lower columns
//           corner   N - 1 down to 0    corner        0 up to N - 1
namespace blinkShaper {

// The parts of an eye's contour, in the rows' order.
enum class ContourPart {
#define CONTOUR_PLACE(part, timesColumnCount, timesColumn, plus) part,
#include "nodes/blinkShaper/layout/ContourPlaces.def"
};

// Place = timesColumnCount * N + timesColumn * k + plus.
struct PlaceRule {
    int timesColumnCount;
    int timesColumn;
    int plus;
};

constexpr PlaceRule kPlaceRules[] = {
#define CONTOUR_PLACE(part, timesColumnCount, timesColumn, plus) {timesColumnCount, timesColumn, plus},
#include "nodes/blinkShaper/layout/ContourPlaces.def"
};

constexpr int kContourPartCount = static_cast<int>(sizeof(kPlaceRules) / sizeof(kPlaceRules[0]));

constexpr PlaceRule kPlaceCountRule = {
#define CONTOUR_PLACE_COUNT(timesColumnCount, plus) timesColumnCount, 0, plus
#include "nodes/blinkShaper/layout/ContourPlaces.def"
};

// The place of column `column` of `part` in an eye of `columnCount` columns per lid
// (column 0 for a corner).
constexpr int contourPlace(ContourPart part, int columnCount, int column = 0) {
    const PlaceRule& rule = kPlaceRules[static_cast<int>(part)];
    return rule.timesColumnCount * columnCount + rule.timesColumn * column + rule.plus;
}

constexpr int upperPlace(int columnCount, int column) {
    return contourPlace(ContourPart::upperColumn, columnCount, column);
}
constexpr int lowerPlace(int columnCount, int column) {
    return contourPlace(ContourPart::lowerColumn, columnCount, column);
}
constexpr int innerCornerPlace(int columnCount) { return contourPlace(ContourPart::innerCorner, columnCount); }
constexpr int outerCornerPlace(int columnCount) { return contourPlace(ContourPart::outerCorner, columnCount); }

// Places per lid curve and per working curve: both corners and N columns per lid.
constexpr int contourPlaceCount(int columnCount) {
    return kPlaceCountRule.timesColumnCount * columnCount + kPlaceCountRule.plus;
}

// Whether `part` has one place per column (a lid row) or a single place (a corner).
constexpr bool isColumnPart(ContourPart part) { return kPlaceRules[static_cast<int>(part)].timesColumn != 0; }

// The part and column that stand at `place`: the inverse of contourPlace. A place
// outside [0, contourPlaceCount) gives no part.
struct PlaceOwner {
    bool found;
    ContourPart part;
    int column;
};

constexpr PlaceOwner placeOwner(int columnCount, int place) {
    for (int p = 0; p < kContourPartCount; ++p) {
        const auto part = static_cast<ContourPart>(p);
        const int columns = isColumnPart(part) ? columnCount : 1;
        for (int column = 0; column < columns; ++column)
            if (contourPlace(part, columnCount, column) == place) return {true, part, column};
    }
    return {false, ContourPart::outerCorner, 0};
}

namespace detail {
// The parts hold as many places as there are, and every place from 0 to
// contourPlaceCount - 1 has a part: no two parts share a place.
constexpr bool placesCoverTheContour(int columnCount) {
    int owned = 0;
    for (int p = 0; p < kContourPartCount; ++p) owned += isColumnPart(static_cast<ContourPart>(p)) ? columnCount : 1;
    for (int place = 0; place < contourPlaceCount(columnCount); ++place)
        if (!placeOwner(columnCount, place).found) return false;
    return owned == contourPlaceCount(columnCount);
}
}  // namespace detail

static_assert(detail::placesCoverTheContour(1) && detail::placesCoverTheContour(2) &&
                  detail::placesCoverTheContour(9) && detail::placesCoverTheContour(16),
              "the rows of ContourPlaces.def must give every column and corner a place of its own");

}  // namespace blinkShaper
