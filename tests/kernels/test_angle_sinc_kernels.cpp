// angleBetween and sinc of every build: against the double maths, their edge cases, and
// the lane forms against the scalar forms lane by lane.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/kernels/VectorKernelBuilds.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = 3.141592653589793;

double length(const KernelPoint& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// Reference angle computed entirely in double, with no threshold and no single-precision step, so
// it only fits the non-degenerate pairs below.
double doubleAngle(const KernelPoint& a, const KernelPoint& b) {
    return std::acos((a.x * b.x + a.y * b.y + a.z * b.z) / (length(a) * length(b)));
}

// A vector in the xy plane at angle radians from the x axis. Two directions are exactly their
// angle difference apart whatever their sizes, e.g. direction(0.2, 3.0) and direction(0.2 + pi/6,
// 0.5) are 30 degrees apart.
KernelPoint direction(double angle, double size) { return {size * std::cos(angle), size * std::sin(angle), 0.0}; }

// The lane-form layout: x of every lane, then y, then z.
void putLane(std::vector<double>& lanes, int laneCount, int lane, const KernelPoint& v) {
    // With 4 lanes, lane 1 of v lands at indices 1, 5 and 9.
    lanes[lane] = v.x;
    lanes[laneCount + lane] = v.y;
    lanes[2 * laneCount + lane] = v.z;
}

// Vector pairs across the range, sized far from and near the length threshold.
struct AnglePair {
    const char* name;
    KernelPoint a;
    KernelPoint b;
};

const std::vector<AnglePair>& anglePairs() {
    static const std::vector<AnglePair> pairs = {
        {"1 degree", direction(0.0, 1.0), direction(kPi / 180, 2.0)},
        {"30 degrees", direction(0.2, 3.0), direction(0.2 + kPi / 6, 0.5)},
        {"45 degrees, 3D", {1.0, 0.0, 0.0}, {1.0, 0.0, 1.0}},
        {"right angle", {0.0, 0.0, 4.0}, {0.0, -7.0, 0.0}},
        {"120 degrees", direction(1.0, 10.0), direction(1.0 + 2 * kPi / 3, 10.0)},
        {"170 degrees", direction(-2.0, 1.0), direction(-2.0 + 170 * kPi / 180, 1.0)},
        {"skew 3D", {1.0, 2.0, 3.0}, {-4.0, 0.5, 2.0}},
        {"large", {1e150, 0.0, 1e150}, {0.0, 1e150, 1e150}},
        {"small but above the threshold", {0.004, 0.0, 0.0}, {0.003, 0.003, 0.0}},
    };
    return pairs;
}

}  // namespace

using AngleBetween = VectorKernelTest;
using Sinc = VectorKernelTest;
using AngleSincLanes = VectorKernelTest;

// The single-precision arc cosine stays within float rounding of the cosine (its effect
// grows as 1/sin of the angle) plus the polynomial's own error.
TEST_P(AngleBetween, MatchesTheDoubleArcCosine) {
    const LaneMask all(0xff, lanes());
    for (const auto& pair : anglePairs()) {
        const double expected = doubleAngle(pair.a, pair.b);
        // Float rounding of the cosine moves the angle by roughly that rounding divided by
        // sin(angle). At 1 degree sin is about 0.01745, giving 5e-7 + 6.9e-6, about 7.4e-6. At a
        // right angle the tolerance is 6.2e-7.
        const double tolerance = 5e-7 + 1.2e-7 / std::sin(expected);
        EXPECT_NEAR(build().angleBetween(pair.a, pair.b, all.data()), expected, tolerance) << pair.name;
    }
}

TEST_P(AngleBetween, EdgeCases) {
    struct Case {
        const char* name;
        KernelPoint a;
        KernelPoint b;
        float expected;  // NaN for NaN
    };
    // The rows pin the threshold on the product of the two lengths. A product equal to it or below
    // it gives 0, and one just above gives the real angle. A NaN length fails the above-threshold
    // comparison and also gives 0, while infinite lengths pass it and give a NaN cosine.
    const Case cases[] = {
        {"zero vector", {0.0, 0.0, 0.0}, {1.0, 2.0, 3.0}, 0.0f},
        {"both zero", {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0f},
        {"length product exactly the threshold", {9.999999747378752e-6, 0.0, 0.0}, {0.0, 1.0, 0.0}, 0.0f},
        {"length product below it", {0.001, 0.0, 0.0}, {0.0, 0.0, 0.005}, 0.0f},
        {"length product just above it", {1e-5, 0.0, 0.0}, {0.0, 1.0, 0.0}, 1.5707964f},
        {"equal vectors: cosine rounds to 1", {0.3, -1.7, 2.9}, {0.3, -1.7, 2.9}, 0.0f},
        {"parallel, different lengths", {1.0, 1.0, 1.0}, {5.0, 5.0, 5.0}, 0.0f},
        {"opposite", {1.0, 2.0, 2.0}, {-2.0, -4.0, -4.0}, 3.1415927f},
        {"NaN length: not above the threshold", {kNaN, 0.0, 0.0}, {1.0, 0.0, 0.0}, 0.0f},
        {"infinite vectors: NaN cosine", {kInf, 0.0, 0.0}, {kInf, 0.0, 0.0}, std::nanf("")},
    };
    const int n = lanes();
    const LaneMask all(0xff, n);
    for (const auto& c : cases) {
        std::vector<double> a(3 * n), b(3 * n);
        // Every lane gets the same pair, so every lane of the lane form must give the row's exact
        // expected value.
        for (int lane = 0; lane < n; ++lane) putLane(a, n, lane, c.a), putLane(b, n, lane, c.b);
        std::vector<float> angles(n, -1.0f);
        build().angleBetweenLanes(a.data(), b.data(), angles.data(), all.data());
        const float scalar = build().angleBetween(c.a, c.b, all.data());
        // NaN never compares equal, so NaN rows are checked with isnan for the scalar form and for
        // each lane.
        if (std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(scalar)) << c.name;
            for (int lane = 0; lane < n; ++lane) EXPECT_TRUE(std::isnan(angles[lane])) << c.name << ", lane " << lane;
        } else {
            EXPECT_EQ(scalar, c.expected) << c.name;
            for (int lane = 0; lane < n; ++lane) EXPECT_EQ(angles[lane], c.expected) << c.name << ", lane " << lane;
        }
    }
}

TEST_P(Sinc, IsSinOverXWithoutAGuardAtZero) {
    struct Case {
        const char* name;
        double x;
        double expected;  // NaN for NaN
        double tolerance;
    };
    // No guard at zero: 0/0 and -0/-0 give NaN, as does sin of infinity. sin(1e-200) equals 1e-200
    // in double, so that quotient is exactly 1.
    const Case cases[] = {
        {"0 / 0", 0.0, kNaN, 0.0},
        {"minus zero", -0.0, kNaN, 0.0},
        {"tiny", 1e-200, 1.0, 0.0},
        {"half pi", kPi / 2, 2 / kPi, 1e-16},
        {"minus three halves pi", -1.5 * kPi, -2 / (3 * kPi), 1e-16},
        {"pi", kPi, 0.0, 1e-16},
        {"one", 1.0, 0.8414709848078965, 1e-16},
        {"large", 1e6, std::sin(1e6) / 1e6, 1e-21},
        {"infinity", kInf, kNaN, 0.0},
    };
    const LaneMask all(0xff, lanes());
    for (const auto& c : cases) {
        const double value = build().sinc(c.x, all.data());
        if (std::isnan(c.expected))
            EXPECT_TRUE(std::isnan(value)) << c.name;
        else
            EXPECT_NEAR(value, c.expected, c.tolerance) << c.name;
    }
}

TEST_P(AngleSincLanes, AgreeWithTheScalarFormsLaneByLane) {
    const int n = lanes();
    const LaneMask all(0xff, n);
    const auto& pairs = anglePairs();
    const double xs[] = {0.5, -2.0, 3.25, 1e-3, 7.0, -0.125, 12.5, 100.0};
    // LaneMask drops bits above the build's lane count, so with 4 lanes 0xa5 keeps lanes 0 and 2,
    // and 0x80 enables no lane.
    for (const std::uint32_t pattern : kLanePatterns) {
        const LaneMask mask(pattern, n);
        // Inactive lanes keep NaN inputs and their -1 outputs; only active lanes are compared
        // below.
        std::vector<double> a(3 * n, kNaN), b(3 * n, kNaN), x(n, kNaN), sincs(n, -1.0);
        std::vector<float> angles(n, -1.0f);
        for (int lane = 0; lane < n; ++lane) {
            if (!mask.on(lane)) continue;
            // Each active lane picks its pair from its index and the pattern, e.g. lane 1 under
            // 0x5a (90) takes pair (3 + 90) % 9 = 3, the right angle. This way different lanes and
            // patterns see different pairs.
            const auto& pair = pairs[(lane * 3 + pattern) % pairs.size()];
            putLane(a, n, lane, pair.a);
            putLane(b, n, lane, pair.b);
            x[lane] = xs[lane];
        }
        build().angleBetweenLanes(a.data(), b.data(), angles.data(), mask.data());
        build().sincLanes(x.data(), sincs.data(), mask.data());
        for (int lane = 0; lane < n; ++lane) {
            if (!mask.on(lane)) continue;
            const std::string where = "mask " + std::to_string(pattern) + ", lane " + std::to_string(lane);
            const auto& pair = pairs[(lane * 3 + pattern) % pairs.size()];
            // The lane form subtracts in double before rounding, the scalar form in float.
            EXPECT_FLOAT_EQ(angles[lane], build().angleBetween(pair.a, pair.b, all.data())) << where;
            // sinc is compared bit for bit lane by lane, unlike the angle above.
            EXPECT_EQ(sincs[lane], build().sinc(xs[lane], all.data())) << where;
        }
    }
}

// Each suite is instantiated once per build and named after it; a build the processor cannot run
// is skipped in SetUp.
GX_INSTANTIATE_FOR_EVERY_BUILD(AngleBetween);
GX_INSTANTIATE_FOR_EVERY_BUILD(Sinc);
GX_INSTANTIATE_FOR_EVERY_BUILD(AngleSincLanes);
