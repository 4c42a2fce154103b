// Column evaluation: each branch of the key path at and between its keys, the path
// column chosen by the drive, and the degenerate segments that must stay finite.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "nodes/blinkShaper/deform/ColumnEvaluation.h"
#include "tests/blinkShaper/DeformFixture.h"

namespace {

using blinkShaper::EyelidColumn;
using blinkShaper::LidBlock;

// Keys on the v axis: closed (0, 0) at distance 1, open (0, 0.5) at 1.5, over-open
// (0, 0.75) at 2; over-open reached at drive 3, then on along (1, 0).
EyelidColumn keyedColumn(LidBlock& lid) {
    lid.overOpenDrive = 3.0f;
    lid.overDirection = Imath::V2f(1.0f, 0.0f);
    EyelidColumn column;
    column.lid = &lid;
    column.closeUV = Imath::V2f(0.0f, 0.0f);
    column.openUV = Imath::V2f(0.0f, 0.5f);
    column.overOpenUV = Imath::V2f(0.0f, 0.75f);
    // The segment vectors are taken from the keys here, (0, 0.5) and (0, 0.25); tests that move a
    // key reset the matching vector as well.
    column.closeToOpenUV = column.openUV - column.closeUV;
    column.openToOverOpenUV = column.overOpenUV - column.openUV;
    column.closeDistance = 1.0f;
    column.openDistance = 1.5f;
    column.overOpenDistance = 2.0f;
    return column;
}

// One call of evaluateColumn: the drive and closed drive passed in, and the uv, distance and path
// parameter expected on the output column.
struct BranchCase {
    const char* name;
    float drive;
    float closedDrive;
    Imath::V2f uv;
    float distance;
    float pathParam;
};

TEST(DeformColumnEvaluation, EachBranchAtAndBetweenItsKeys) {
    // On the opening segment the drive is measured from closedDrive to 1. Drive 0.5 gives 0.5 of
    // (0, 0.5), so uv (0, 0.25) and distance 1 + 0.5 * 0.5 = 1.25. With closedDrive -0.5, drive
    // 0.25 gives (0.25 + 0.5) / 1.5 = 0.5, the same pose. Drive -1 is not clamped: it gives
    // fraction -1, uv (0, -0.5) and distance 0.5.
    const BranchCase cases[] = {
        {"closed key", 0.0f, 0.0f, {0.0f, 0.0f}, 1.0f, 0.0f},
        {"closed to open, halfway", 0.5f, 0.0f, {0.0f, 0.25f}, 1.25f, 0.5f},
        {"closed to open, closed key below 0", 0.25f, -0.5f, {0.0f, 0.25f}, 1.25f, 0.5f},
        {"closed to open, below the closed key", -1.0f, 0.0f, {0.0f, -0.5f}, 0.5f, -1.0f},
        {"open key", 1.0f, 0.0f, {0.0f, 0.5f}, 1.5f, 1.0f},
        {"open to over-open, halfway", 2.0f, 0.0f, {0.0f, 0.625f}, 1.75f, 1.5f},
        {"over-open key", 3.0f, 0.0f, {0.0f, 0.75f}, 2.0f, 2.0f},
        {"past over-open at the segment's uv speed", 5.0f, 0.0f, {0.25f, 0.75f}, 2.0f, 2.25f},
        {"a drive that is no number stays on the over-open key", std::nanf(""), 0.0f, {NAN, NAN}, 2.0f, NAN},
    };
    // Between open and over-open, drive 2 with overOpenDrive 3 gives (2 - 1) / (3 - 1) = 0.5, so
    // uv 0.5 + 0.5 * 0.25 = 0.625 and pathParam 1.5. Past that point the segment's speed is 0.25
    // per 2 drive, so drive 5 moves 2 * 0.125 = 0.25 along (1, 0). That gives uv (0.25, 0.75) and
    // pathParam 2.25, with the distance held at 2.
    for (const BranchCase& c : cases) {
        LidBlock lid;
        const EyelidColumn path = keyedColumn(lid);
        EyelidColumn out;
        blinkShaper::evaluateColumn(path, out, c.drive, c.closedDrive);
        // For a NaN drive only a NaN u and the over-open distance are required; pathParam is not
        // compared.
        if (std::isnan(c.drive)) {
            EXPECT_TRUE(std::isnan(out.currentUV.x)) << c.name;
            EXPECT_EQ(out.currentDistance, c.distance) << c.name;
            continue;
        }
        EXPECT_EQ(out.currentUV, c.uv) << c.name;
        EXPECT_FLOAT_EQ(out.currentDistance, c.distance) << c.name;
        EXPECT_FLOAT_EQ(out.pathParam, c.pathParam) << c.name;
    }
}

// The distance between two keys blends at fixed widths (deformFixture::keyDistanceBlend).
// The segments' uv lengths are powers of two, so the fraction f is the drive's own
// fraction of the segment; each row's distances and fraction land on another float at
// any other width.
TEST(DeformColumnEvaluation, DistanceBlendKeepsItsWidths) {
    struct Case {
        const char* name;
        float drive;
        float overOpenDrive;
        float fromDistance;  // the key the segment starts at
        float toDistance;
        float fraction;
    };
    // In the second row overOpenDrive 4 gives the open-to-over-open segment 3 drive units, so
    // drive 1.9 lies (1.9 - 1) / 3 = 0.3 along it.
    const Case cases[] = {
        {"closed to open", 0.35f, 3.0f, 1.2f, 1.7f, 0.35f},
        {"open to over-open", 1.9f, 4.0f, 1.15f, 1.9f, (1.9f - 1.0f) / 3.0f},
    };
    for (const Case& c : cases) {
        LidBlock lid;
        EyelidColumn path = keyedColumn(lid);
        lid.overOpenDrive = c.overOpenDrive;
        // Drives below 1 fall on the closed-to-open segment. The row's two distances replace the
        // keys of whichever segment the drive lies on.
        const bool opening = c.drive < 1.0f;
        (opening ? path.closeDistance : path.openDistance) = c.fromDistance;
        (opening ? path.openDistance : path.overOpenDistance) = c.toDistance;
        const float expected = deformFixture::keyDistanceBlend(c.fromDistance, c.toDistance, c.fraction);
        // Guards the test itself: if any other rounding order produced the same float, the exact
        // comparison below could not tell the widths apart.
        for (float other : deformFixture::keyDistanceBlendAtOtherWidths(c.fromDistance, c.toDistance, c.fraction))
            ASSERT_NE(other, expected) << c.name;
        EyelidColumn out;
        blinkShaper::evaluateColumn(path, out, c.drive, 0.0f);
        // Compared exactly, not within a tolerance; allDigits prints both floats with 9
        // significant digits so that a last-bit difference shows in the message.
        EXPECT_EQ(out.currentDistance, expected) << c.name << ": " << deformFixture::allDigits(out.currentDistance)
                                                 << " for " << deformFixture::allDigits(expected);
    }
}

TEST(DeformColumnEvaluation, DegenerateSegmentsStayOnTheirKeys) {
    struct Case {
        const char* name;
        bool flatOpening;     // closed key on the open key
        bool flatOverOpen;    // over-open key on the open key
        float overOpenDrive;  // exactly 1 for a rig without over-open
        float drive;
        Imath::V2f uv;
        float pathParam;
    };
    // With a zero segment the uv stays at (0, 0.5) while pathParam still advances. With
    // overOpenDrive 1 the over-open segment has no drive length: drive 1 already gives pathParam
    // 2, and further drive leaves a zero segment in place. In the last row the segment is 0.25
    // long and drive 2 is 1 past it, so uv moves 0.25 along (1, 0) to (0.25, 0.75), giving
    // pathParam 2.25.
    const Case cases[] = {
        {"zero closed-to-open segment, halfway", true, false, 3.0f, 0.5f, {0.0f, 0.5f}, 0.5f},
        {"zero open-to-over-open segment, halfway", false, true, 3.0f, 2.0f, {0.0f, 0.5f}, 1.5f},
        {"no over-open: the open pose sits on the over-open key", false, true, 1.0f, 1.0f, {0.0f, 0.5f}, 2.0f},
        {"no over-open: past it the lid stays there", false, true, 1.0f, 4.0f, {0.0f, 0.5f}, 2.0f},
        {"overOpenDrive 1 with an over-open step: on at its length per drive",
         false,
         false,
         1.0f,
         2.0f,
         {1.0f * 0.25f, 0.75f},
         2.25f},
    };
    for (const Case& c : cases) {
        LidBlock lid;
        EyelidColumn path = keyedColumn(lid);
        lid.overOpenDrive = c.overOpenDrive;
        if (c.flatOpening) {
            path.closeUV = path.openUV;
            path.closeToOpenUV = Imath::V2f(0.0f, 0.0f);
        }
        if (c.flatOverOpen) {
            path.overOpenUV = path.openUV;
            path.openToOverOpenUV = Imath::V2f(0.0f, 0.0f);
        }
        EyelidColumn out;
        blinkShaper::evaluateColumn(path, out, c.drive, 0.0f);
        EXPECT_EQ(out.currentUV, c.uv) << c.name;
        EXPECT_EQ(out.pathParam, c.pathParam) << c.name;
        // On these degenerate rows the distance is only required to be finite.
        EXPECT_TRUE(std::isfinite(out.currentDistance)) << c.name;
    }
}

TEST(DeformColumnEvaluation, DriveChoosesThePathColumn) {
    struct Case {
        const char* name;
        bool upperRow;
        float drive;
        float pathParam;  // negated back when the lower column's keys were used
        Imath::V2f uv;
    };
    // Upper keys run up the v axis, lower keys down it; startLine 0.
    const Case cases[] = {
        {"upper above startLine: upper keys", true, 0.5f, 0.5f, {0.0f, 0.25f}},
        {"upper below startLine: lower keys", true, -0.5f, -0.5f, {0.0f, -0.25f}},
        {"lower below startLine: lower keys", false, -1.0f, -1.0f, {0.0f, -0.5f}},
        {"lower above startLine: upper keys", false, 1.0f, 1.0f, {0.0f, 0.5f}},
        {"a drive at startLine: lower keys, fraction 0", true, 0.0f, 0.0f, {0.0f, 0.0f}},
        {"past the lower over-open key", false, -4.0f, -2.125f, {-0.125f, -0.75f}},
    };
    // The drive is compared with startLine, 0 on this default rig. A drive above it uses the upper
    // column's keys; a drive at or below it uses the lower column's keys, whichever row the column
    // sits in. With the lower keys the uv runs down v and pathParam is negated back. Drive -4 goes
    // 1 past the lower over-open key at 0.125 per drive along (-1, 0), giving (-0.125, -0.75) and
    // pathParam -2.125.
    for (const Case& c : cases) {
        blinkShaper::EyeRig rig;
        rig.columnCount = 1;
        rig.upperColumns.push_back(keyedColumn(rig.upperLid));
        rig.lowerColumns.push_back(keyedColumn(rig.lowerLid));
        // The lower column starts as a copy of the upper keys and is then mirrored to run down v.
        // Its lid is marked as not upper and over-opens towards -u.
        rig.lowerLid.isUpper = false;
        rig.lowerLid.overDirection = Imath::V2f(-1.0f, 0.0f);
        EyelidColumn& lower = rig.lowerColumns[0];
        lower.openUV = Imath::V2f(0.0f, -0.5f);
        lower.overOpenUV = Imath::V2f(0.0f, -0.75f);
        lower.closeToOpenUV = lower.openUV - lower.closeUV;
        lower.openToOverOpenUV = lower.overOpenUV - lower.openUV;
        EyelidColumn& column = c.upperRow ? rig.upperColumns[0] : rig.lowerColumns[0];
        column.drive = c.drive;
        blinkShaper::evaluateLidColumns(rig);
        EXPECT_FLOAT_EQ(column.pathParam, c.pathParam) << c.name;
        EXPECT_EQ(column.currentUV, c.uv) << c.name;
    }
}

}  // namespace
