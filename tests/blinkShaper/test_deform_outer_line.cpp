// Outer-line placement: the table row by row, its boundaries, and how each lid reads
// its path parameter.
#include <gtest/gtest.h>

#include "nodes/blinkShaper/deform/OuterLinePlacement.h"
#include "tests/blinkShaper/DeformFixture.h"

namespace {

using blinkShaper::EyelidColumn;
using blinkShaper::LidBlock;

// Outer keys up the line u = 1: closed (1, 0) at 1, open (1, 1) at 2, over-open (1, 2)
// at 4. The open lid key (0, 1) puts the outer line in direction (1, 0); the closed
// gap 0.5 pushes the lid point to (0.5, 1) at the open key.
EyelidColumn outerColumn(LidBlock& lid) {
    lid.overDirection = Imath::V2f(0.0f, 1.0f);
    EyelidColumn column;
    column.lid = &lid;
    column.openUV = Imath::V2f(0.0f, 1.0f);
    column.closeOuterUV = Imath::V2f(1.0f, 0.0f);
    column.openOuterUV = Imath::V2f(1.0f, 1.0f);
    column.overOpenOuterUV = Imath::V2f(1.0f, 2.0f);
    column.closeOuterDistance = 1.0f;
    column.openOuterDistance = 2.0f;
    column.overOpenOuterDistance = 4.0f;
    column.closeGap = 0.5f;
    return column;
}

struct Case {
    const char* name;
    bool upper;
    float pathParam;
    float outer;
    Imath::V2f currentUV;
    Imath::V2f outerUV;
    float outerDistance;
};

// Places the outer line of one column of the row's lid and compares it with the row.
void expectPlacement(const Case& c) {
    LidBlock lid;
    lid.isUpper = c.upper;
    EyelidColumn column = outerColumn(lid);
    column.pathParam = c.pathParam;
    column.outerParam = c.outer;
    column.currentUV = c.currentUV;
    blinkShaper::placeOuterLine(column);
    EXPECT_EQ(column.currentOuterUV, c.outerUV) << c.name;
    EXPECT_FLOAT_EQ(column.currentOuterDistance, c.outerDistance) << c.name;
}

TEST(DeformOuterLine, EachRowOfTheTable) {
    const Case cases[] = {
        // q below 1
        {"q < 1, o > 1: on the outer segment at o - 1", true, 0.5f, 1.5f, {0, 0}, {1.0f, 1.5f}, 3.0f},
        {"q < 1, o <= 1: between R and S", true, 0.5f, 0.5f, {0, 0}, {0.875f, 0.75f}, 1.5f},
        {"q < 1, o = 1: the open outer key", true, 0.5f, 1.0f, {0, 0}, {1.0f, 1.0f}, 2.0f},
        {"q < 1, o = 0: from the closed outer key towards P", true, 0.5f, 0.0f, {0, 0}, {0.75f, 0.5f}, 1.0f},
        // q from 1 to 2
        {"1 <= q <= 2, o >= 1: towards the over-open outer key", true, 1.5f, 1.5f, {0, 0}, {1.0f, 1.75f}, 3.5f},
        {"1 <= q <= 2, o < 1: following the pushed lid point", true, 1.5f, 0.5f, {0.0f, 1.5f}, {0.75f, 1.5f}, 2.75f},
        {"q = 2, o >= 1: the over-open outer key", true, 2.0f, 1.0f, {0, 0}, {1.0f, 2.0f}, 4.0f},
        // q above 2
        {"q > 2, o >= 1: on along overDirection", true, 2.5f, 1.0f, {0, 0}, {1.0f, 2.5f}, 4.0f},
        {"q > 2, o < 1: from the pushed lid point onto that line",
         true,
         2.5f,
         0.5f,
         {0.0f, 2.0f},
         {0.875f, 2.25f},
         4.0f},
    };
    for (const Case& c : cases) expectPlacement(c);
}

TEST(DeformOuterLine, EachLidReadsItsOwnSideOfThePathParameter) {
    const Case cases[] = {
        {"upper on the lower path counts as q = 0", true, -0.5f, 0.5f, {0, 0}, {0.875f, 0.5f}, 1.5f},
        {"lower at -1.5 is q = 1.5", false, -1.5f, 1.5f, {0, 0}, {1.0f, 1.75f}, 3.5f},
        {"lower on the upper path extrapolates (q = -0.5)", false, 0.5f, 0.5f, {0, 0}, {0.875f, 0.25f}, 1.5f},
    };
    for (const Case& c : cases) expectPlacement(c);
}

// Past the open key the uv blend runs in float on s and 1 - s, each formed in double
// from q and rounded on its own; the distance blend runs in double on the float
// difference of two stored distances. The keys of this column land on other floats
// when the uv blend runs in double, the distance blend in float, or the difference in
// double. (s and 1 - s themselves come out the same in float: for a float q of 1 or
// more, q - 1, 2 - q, q - 2 and 3 - q are all exact floats.)
EyelidColumn widthColumn(LidBlock& lid) {
    lid.overDirection = Imath::V2f(0.6f, 0.8f);
    EyelidColumn column;
    column.lid = &lid;
    column.openUV = Imath::V2f(0.0f, 0.0f);
    column.openOuterUV = Imath::V2f(0.3f, 0.7f);
    column.overOpenOuterUV = Imath::V2f(1.1f, 0.3f);
    column.openOuterDistance = 3.3f;
    column.overOpenOuterDistance = 1.1f;
    return column;
}

// a p + b q per component in double, rounded to float.
Imath::V2f blendInDouble(double a, const Imath::V2f& p, double b, const Imath::V2d& q) {
    return Imath::V2f(static_cast<float>(a * p.x + b * q.x), static_cast<float>(a * p.y + b * q.y));
}

Imath::V2d widened(const Imath::V2f& v) { return Imath::V2d(v.x, v.y); }

// q from 1 to 2 with o 1 or more: from the o point of the outer segment towards the
// over-open outer key.
TEST(DeformOuterLine, OpenToOverOpenBlendsKeepTheirWidths) {
    LidBlock lid;
    EyelidColumn column = widthColumn(lid);
    column.pathParam = 1.3f;
    column.outerParam = 1.5f;
    blinkShaper::placeOuterLine(column);

    const double s = static_cast<double>(column.pathParam) - 1.0;
    const float sf = static_cast<float>(s);
    const float o = column.outerParam;
    const Imath::V2f& key = column.overOpenOuterUV;
    const Imath::V2f w = column.openOuterUV + (o - 1.0f) * (key - column.openOuterUV);
    const Imath::V2f uv = static_cast<float>(1.0 - s) * w + sf * key;
    const Imath::V2f uvInDouble = blendInDouble(1.0 - s, w, s, widened(key));
    ASSERT_NE(uvInDouble.x, uv.x);
    ASSERT_NE(uvInDouble.y, uv.y);

    const float od1 = column.openOuterDistance;
    const float od2 = column.overOpenOuterDistance;
    const auto distanceWith = [&](double difference) {
        return static_cast<float>((1.0 - s) * (static_cast<double>(od1) + (static_cast<double>(o) - 1.0) * difference) +
                                  s * static_cast<double>(od2));
    };
    const float distance = distanceWith(static_cast<double>(od2 - od1));
    ASSERT_NE((1.0f - sf) * (od1 + (o - 1.0f) * (od2 - od1)) + sf * od2, distance);
    ASSERT_NE(distanceWith(static_cast<double>(od2) - static_cast<double>(od1)), distance);

    using deformFixture::allDigits;
    EXPECT_EQ(column.currentOuterUV, uv) << allDigits(column.currentOuterUV) << " for " << allDigits(uv);
    EXPECT_EQ(column.currentOuterDistance, distance)
        << allDigits(column.currentOuterDistance) << " for " << allDigits(distance);
}

// q above 2 with o below 1: from the lid point (a closed gap of 0 adds nothing) onto the
// line on from the over-open outer key.
TEST(DeformOuterLine, PastOverOpenBlendKeepsItsWidths) {
    LidBlock lid;
    EyelidColumn column = widthColumn(lid);
    column.pathParam = 2.3f;
    column.outerParam = 0.5f;
    column.currentUV = Imath::V2f(0.65f, 0.55f);
    blinkShaper::placeOuterLine(column);

    const double s = static_cast<double>(column.pathParam) - 2.0;
    const float sf = static_cast<float>(s);
    const Imath::V2f& key = column.overOpenOuterUV;
    const Imath::V2f t = key + (1.0f - column.outerParam) * (column.currentUV - key);
    const Imath::V2f uv = static_cast<float>(1.0 - s) * t + sf * (key + sf * lid.overDirection);
    const Imath::V2f uvInDouble = blendInDouble(1.0 - s, t, s, widened(key) + s * widened(lid.overDirection));
    ASSERT_NE(uvInDouble.x, uv.x);
    ASSERT_NE(uvInDouble.y, uv.y);

    EXPECT_EQ(column.currentOuterUV, uv) << deformFixture::allDigits(column.currentOuterUV) << " for "
                                         << deformFixture::allDigits(uv);
    EXPECT_EQ(column.currentOuterDistance, column.overOpenOuterDistance);
}

TEST(DeformOuterLine, JumpsAtTheOpenKeyForAnOuterSettingBetweenZeroAndOne) {
    LidBlock lid;
    EyelidColumn column = outerColumn(lid);
    column.outerParam = 0.5f;
    column.currentUV = column.openUV;
    column.pathParam = 0.99999f;
    blinkShaper::placeOuterLine(column);
    const Imath::V2f below = column.currentOuterUV;
    column.pathParam = 1.0f;
    blinkShaper::placeOuterLine(column);
    // Just below q = 1 the point approaches S = (0.875, 1); at q = 1 it is Q = (0.75, 1).
    EXPECT_NEAR(below.x, 0.875f, 1e-5f);
    EXPECT_EQ(column.currentOuterUV, Imath::V2f(0.75f, 1.0f));
}

}  // namespace
