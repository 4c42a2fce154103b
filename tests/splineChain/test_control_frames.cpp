#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "nodes/splineChain/controls/ControlFrames.h"

namespace {

using splineChain::computeControlFrames;

const double kHalfRoot2 = std::sqrt(0.5);
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// A control with the world's orientation, scaled per axis, at (x, y, z).
Imath::M44d control(double x, double y, double z, Imath::V3d scale = Imath::V3d(1.0, 1.0, 1.0)) {
    Imath::M44d m;
    m[0][0] = scale.x;
    m[1][1] = scale.y;
    m[2][2] = scale.z;
    m[3][0] = x;
    m[3][1] = y;
    m[3][2] = z;
    return m;
}

Imath::M44d turnedAboutZ(Imath::M44d m, double degrees) {
    const double c = std::cos(degrees * M_PI / 180.0), s = std::sin(degrees * M_PI / 180.0);
    const Imath::V3d x(m[0][0], m[0][1], m[0][2]), y(m[1][0], m[1][1], m[1][2]);
    for (int i = 0; i < 3; ++i) {
        m[0][i] = c * x[i] + s * y[i];
        m[1][i] = -s * x[i] + c * y[i];
    }
    return m;
}

void expectRow(const Imath::M44d& m, int row, const Imath::V3d& expected, double tolerance = 1e-6) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(m[row][i], expected[i], tolerance) << "row " << row << " element " << i;
}

std::vector<Imath::M44d> framesOf(const std::vector<Imath::M44d>& controls, std::vector<double> weights,
                                  double tipRotation) {
    return computeControlFrames(controls, Imath::M44d(), weights, tipRotation);
}

// Identity controls at (0,0,0), (1,0,0), (1,1,0): the chain turns a right angle at control 1.
const std::vector<Imath::M44d> kCornerChain = {control(0, 0, 0), control(1, 0, 0), control(1, 1, 0)};

TEST(ControlFrames, CornerChainTurnsInnerControlAlongChordAndCarriesTheBendOnAtTheTip) {
    struct Case {
        const char* name;
        double tipRotation;
        Imath::V3d tipX, tipY;
    };
    const Case cases[] = {
        // The last chord points along +Y; tipRotation carries it further round +Z by
        // that share of the 90 degree bend.
        {"no turn", 0.0, {0, 1, 0}, {-1, 0, 0}},
        {"half the bend", 0.5, {-kHalfRoot2, kHalfRoot2, 0}, {-kHalfRoot2, -kHalfRoot2, 0}},
        {"the whole bend", 1.0, {-1, 0, 0}, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto frames = framesOf(kCornerChain, {1, 1, 1}, c.tipRotation);
        ASSERT_EQ(frames.size(), 3u);
        EXPECT_EQ(frames[0], control(0, 0, 0));

        expectRow(frames[1], 0, {kHalfRoot2, kHalfRoot2, 0});
        expectRow(frames[1], 1, {-kHalfRoot2, kHalfRoot2, 0});
        expectRow(frames[1], 2, {0, 0, 1});
        expectRow(frames[1], 3, {1, 0, 0}, 0.0);

        expectRow(frames[2], 0, c.tipX);
        expectRow(frames[2], 1, c.tipY);
        expectRow(frames[2], 2, {0, 0, 1});
        expectRow(frames[2], 3, {1, 1, 0}, 0.0);
    }
}

TEST(ControlFrames, WeightSlerpsFromOwnOrientationTowardsTheChainUnclamped) {
    struct Case {
        double weight;
        double degreesAboutZ;  // of control 1, whose automatic frame is turned 45 degrees
    };
    const Case cases[] = {{0.0, 0.0}, {0.5, 22.5}, {1.0, 45.0}, {2.0, 90.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        const auto frames = framesOf(kCornerChain, {1, c.weight, 0}, 0.0);
        const double a = c.degreesAboutZ * M_PI / 180.0;
        expectRow(frames[1], 0, {std::cos(a), std::sin(a), 0});
        expectRow(frames[1], 1, {-std::sin(a), std::cos(a), 0});
    }
}

TEST(ControlFrames, WeightBelowThresholdKeepsTheLocalMatrixExactly) {
    // Control 1 is turned 90 degrees about Z at (1, 0, 0); the parent scales by 2, so the
    // local matrix (control on the left) is turned, scaled by 2 and placed at (2, 0, 0).
    const Imath::M44d parentInverse = control(0, 0, 0, {2, 2, 2});
    Imath::M44d turned = turnedAboutZ(control(1, 0, 0), 90.0);
    turned[0][0] = 0.0;  // exact zeros, so the expected matrix is exact too
    turned[1][1] = 0.0;
    const std::vector<Imath::M44d> controls = {turnedAboutZ(control(0, 0, 0), 30.0), turned, control(3, 0, 0)};

    const auto frames = computeControlFrames(controls, parentInverse, {1.0, 0.0000099, 0.0}, 0.7);

    Imath::M44d expected1(0, 2, 0, 0, -2, 0, 0, 0, 0, 0, 2, 0, 2, 0, 0, 1);
    EXPECT_EQ(frames[1], expected1);
    EXPECT_EQ(frames[2], control(6, 0, 0, {2, 2, 2}));
    // Control 0 is never re-oriented, whatever its weight.
    expectRow(frames[0], 0, {2 * std::cos(M_PI / 6), 2 * std::sin(M_PI / 6), 0}, 1e-12);
}

TEST(ControlFrames, ReorientedFramesKeepEachAxisScaleAndAPlainFourthColumn) {
    Imath::M44d scaled = control(1, 0, 0, {0.5, 2, 3});
    // Stray fourth-column entries must not survive the re-orientation.
    scaled[0][3] = 0.25;
    scaled[1][3] = 0.5;
    scaled[2][3] = 0.75;
    const auto frames = framesOf({control(0, 0, 0), scaled, control(1, 1, 0)}, {1, 1, 1}, 0.0);

    expectRow(frames[1], 0, Imath::V3d(kHalfRoot2, kHalfRoot2, 0) * 0.5);
    expectRow(frames[1], 1, Imath::V3d(-kHalfRoot2, kHalfRoot2, 0) * 2.0);
    expectRow(frames[1], 2, {0, 0, 3});
    for (std::size_t k = 1; k < frames.size(); ++k) {
        for (int row = 0; row < 4; ++row) EXPECT_EQ(frames[k][row][3], row == 3 ? 1.0 : 0.0) << k << " " << row;
    }
}

TEST(ControlFrames, TwoControlTipHasNoBendToCarryOn) {
    // No chord precedes the last one, so the tip only lines up with the chord (+Y).
    for (double tipRotation : {0.0, 0.7, -3.0}) {
        SCOPED_TRACE(tipRotation);
        const auto frames = framesOf({control(0, 0, 0), control(0, 2, 0)}, {1, 1}, tipRotation);
        ASSERT_EQ(frames.size(), 2u);
        expectRow(frames[1], 0, {0, 1, 0});
        expectRow(frames[1], 1, {-1, 0, 0});
        expectRow(frames[1], 2, {0, 0, 1});
        expectRow(frames[1], 3, {0, 2, 0}, 0.0);
    }
}

TEST(ControlFrames, StraightChainAlongTheCommonXAxisStaysUnturned) {
    // The tip's bend is 0 as well, so tipRotation has nothing to carry on.
    const auto frames = framesOf({control(0, 0, 0), control(1, 0, 0), control(3, 0, 0)}, {1, 1, 1}, 0.8);
    for (std::size_t k = 0; k < frames.size(); ++k) {
        SCOPED_TRACE(k);
        expectRow(frames[k], 0, {1, 0, 0}, 1e-12);
        expectRow(frames[k], 1, {0, 1, 0}, 1e-12);
        expectRow(frames[k], 2, {0, 0, 1}, 1e-12);
    }
}

TEST(ControlFrames, CoincidentNeighboursGiveThePreviousOrientation) {
    // Control 1's neighbours share a position: no chord to follow, so its automatic frame
    // is control 0's, turned 90 degrees about Z.
    const auto frames =
        framesOf({turnedAboutZ(control(0, 0, 0), 90.0), control(1, 0, 0), control(0, 0, 0)}, {1, 1, 0}, 0.0);
    expectRow(frames[1], 0, {0, 1, 0});
    expectRow(frames[1], 1, {-1, 0, 0});
}

TEST(ControlFrames, MissingWeightsCountAsFullyAutomatic) {
    const auto frames = framesOf(kCornerChain, {}, 0.0);
    expectRow(frames[1], 0, {kHalfRoot2, kHalfRoot2, 0});
    expectRow(frames[2], 0, {0, 1, 0});
}

// Equal, or NaN on both sides.
bool sameValue(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

TEST(ControlFrames, NonfiniteInputsSpoilOnlyTheFramesFromTheirOwnOn) {
    // Each frame is built from the ones before it and its neighbours' positions, so the
    // frames before the first one an input reaches are those of the clean chain; and no
    // position is ever moved, nonfinite or not.
    struct Case {
        const char* name;
        std::size_t control;
        int row, column;
        double value;
        double weight, tipRotation, parentValue;
        std::size_t firstSpoiled;
    };
    const Case cases[] = {
        {"NaN position", 1, 3, 0, kNaN, 1, 0.5, 1, 1},   {"infinite axis", 2, 0, 0, kInf, 1, 0.5, 1, 2},
        {"NaN tip rotation", 0, 0, 0, 1, 1, kNaN, 1, 2}, {"infinite tip rotation", 0, 0, 0, 1, 1, kInf, 1, 2},
        {"NaN weight", 0, 0, 0, 1, kNaN, 0.5, 1, 1},     {"infinite weight", 0, 0, 0, 1, kInf, 0.5, 1, 1},
        {"huge position", 1, 3, 1, 1e308, 1, 0.5, 1, 1}, {"NaN parent", 0, 0, 0, 1, 1, 0.5, kNaN, 0},
    };
    const auto clean = framesOf(kCornerChain, {1, 1, 1}, 0.5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Imath::M44d> controls = kCornerChain;
        controls[c.control][c.row][c.column] = c.value;
        const Imath::M44d parentInverse = control(0, 0, 0, {c.parentValue, 1, 1});
        const auto frames = computeControlFrames(controls, parentInverse, {1, c.weight, c.weight}, c.tipRotation);
        ASSERT_EQ(frames.size(), 3u);
        for (std::size_t k = 0; k < c.firstSpoiled; ++k) EXPECT_EQ(frames[k], clean[k]) << k;
        EXPECT_NE(frames[c.firstSpoiled], clean[c.firstSpoiled]);
        for (std::size_t k = 0; k < 3; ++k) {
            const Imath::M44d placed = controls[k] * parentInverse;
            for (int i = 0; i < 3; ++i) EXPECT_TRUE(sameValue(frames[k][3][i], placed[3][i])) << k << " " << i;
        }
    }
}

}  // namespace
