#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "nodes/splineChain/path/SplinePath.h"

namespace {

using splineChain::SplinePath;

using Imath::V3d;
using Points = std::vector<V3d>;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const Points kStraight = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
const Points kSevenPoints = {{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 1}, {5, -2, 1}, {7, -1, 3}, {8, 1, 2}};
const Points kCurved = {{0, 0, 0},  {1, 2, 0}, {3, 2, 1}, {4, 0, 1},   {5, -2, 1},
                        {7, -1, 3}, {8, 1, 2}, {9, 3, 0}, {11, 3, -1}, {12, 1, 0}};
const Points kZero(4, V3d(0.0, 0.0, 0.0));

// A straight chain of `segments` segments whose last control was duplicated: one more
// segment collapsed onto the end point, as the path builder lays it for coincident controls.
Points withDuplicatedLastControl(double scale, int segments) {
    Points points;
    for (int i = 0; i <= 3 * segments; ++i) points.emplace_back(i * scale, 0.5 * i * scale, 0.0);
    for (int i = 0; i < 3; ++i) points.push_back(points.back());
    return points;
}

// De Casteljau on one cubic segment: an evaluation independent of the Bernstein weights.
V3d deCasteljau(const V3d* p, double v) {
    const V3d a = p[0] + (p[1] - p[0]) * v, b = p[1] + (p[2] - p[1]) * v, c = p[2] + (p[3] - p[2]) * v;
    const V3d d = a + (b - a) * v, e = b + (c - b) * v;
    return d + (e - d) * v;
}

// The chord walk replayed step by step with its precision spelled out: the walking
// parameters accumulate 0.01f in float, the lengths add up in double.
struct Walk {
    std::array<float, 100> t{};
    std::array<double, 100> sum{};

    explicit Walk(const SplinePath& path) {
        V3d prev = path.pointAt(0.0f);
        for (int k = 1; k < 100; ++k) {
            t[k] = t[k - 1] + 0.01f;
            const V3d p = path.pointAt(t[k]);
            sum[k] = sum[k - 1] + (p - prev).length();
            prev = p;
        }
    }

    double lengthAt(float u) const {
        if (static_cast<double>(u) <= 0.00001) return 0.0;
        int k = 1;
        while (k < 99 && !(t[k] >= u)) ++k;
        const float f = (u - t[k - 1]) / (t[k] - t[k - 1]);
        return sum[k - 1] + static_cast<double>(f) * (sum[k] - sum[k - 1]);
    }

    // The written arithmetic with nothing mended: can give 0 or NaN past a degenerate end.
    float parameterAt(double length) const {
        if (length < 0.00001) return 0.0f;
        int k = 1;
        while (k < 99 && !(sum[k] >= length)) ++k;
        const float before = static_cast<float>(sum[k - 1]);
        const float f = static_cast<float>((length - before) / (sum[k] - before));
        const float r = t[k - 1] + (t[k] - t[k - 1]) * f;
        return r < 0.0f ? 0.0f : (r > 1.0f ? 1.0f : r);
    }
};

TEST(SplinePathPoint, GivesAnchorsAndBernsteinPoints) {
    struct Case {
        const Points* points;
        float t;
        V3d expected;
    };
    const Points& seven = kSevenPoints;
    const Points& ten = kCurved;
    const Case cases[] = {
        {&kStraight, 0.0f, kStraight[0]},
        {&kStraight, 1.0f, kStraight[3]},
        {&kSevenPoints, 0.0f, seven[0]},
        {&kSevenPoints, 0.5f, seven[3]},  // s = 1: the end of segment 0, not the start of 1
        {&kSevenPoints, 1.0f, seven[6]},
        {&kCurved, 1.0f / 3.0f, ten[3]},
        {&kCurved, 2.0f / 3.0f, ten[6]},
        {&kCurved, 1.0f, ten[9]},
        // v = 1/2 gives the exact weights 1/8, 3/8, 3/8, 1/8.
        {&kSevenPoints, 0.25f, (seven[0] + seven[1] * 3.0 + seven[2] * 3.0 + seven[3]) / 8.0},
        {&kSevenPoints, 0.75f, (seven[3] + seven[4] * 3.0 + seven[5] * 3.0 + seven[6]) / 8.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points->size() << " points, t = " << c.t);
        EXPECT_EQ(SplinePath{*c.points}.pointAt(c.t), c.expected);
    }
}

TEST(SplinePathPoint, AgreesWithDeCasteljauInsideAndBeyondTheRange) {
    struct Case {
        float t;
        int segment;
        double v;
    };
    // Outside [0, 1] the end segments are extrapolated; nothing is read past the points.
    const Case cases[] = {{0.1f, 0, 0.3}, {0.37f, 1, 0.11}, {0.9f, 2, 0.7}, {-1.0f, 0, -3.0}, {2.0f, 2, 4.0}};
    const SplinePath path{kCurved};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t = " << c.t);
        const V3d expected = deCasteljau(&kCurved[3 * c.segment], c.v);
        const V3d actual = path.pointAt(c.t);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5 * (1.0 + std::abs(expected[i])));
    }
}

TEST(SplinePathPoint, NonFiniteParameterStaysInsideThePoints) {
    const SplinePath path{kCurved};
    const V3d atNaN = path.pointAt(std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(atNaN.x) && std::isnan(atNaN.y) && std::isnan(atNaN.z));
    for (float t : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
        const V3d p = path.pointAt(t);
        EXPECT_FALSE(std::isfinite(p.x)) << "t = " << t;
    }
}

TEST(SplinePathLength, ThresholdAndFirstStep) {
    const SplinePath path{kCurved};
    const double firstChord = (path.pointAt(0.01f) - path.pointAt(0.0f)).length();
    struct Case {
        float u;
        double expected;
    };
    const Case cases[] = {
        {-1.0f, 0.0},
        {0.0f, 0.0},
        {0.00001f, 0.0},  // widens to just below 0.00001; the next float above gives a length
        {0.005f, 0.5 * firstChord},
        {0.01f, firstChord},
    };
    for (const Case& c : cases) EXPECT_EQ(path.lengthAt(c.u), c.expected) << "u = " << c.u;
    EXPECT_GT(path.lengthAt(std::nextafter(0.00001f, 1.0f)), 0.0);
}

TEST(SplinePathLength, ReplaysTheFloatWalkBitForBit) {
    const SplinePath path{kCurved};
    const Walk walk(path);
    const float cases[] = {
        std::nextafter(0.00001f, 1.0f), 0.0123f, 0.25f, 0.5f, 0.98999935f, 0.99f, 0.999f, 1.0f, 1.5f};
    for (float u : cases) EXPECT_EQ(path.lengthAt(u), walk.lengthAt(u)) << "u = " << u;
}

TEST(SplinePathParameter, ThresholdIsStrict) {
    const SplinePath path{kStraight};
    EXPECT_EQ(path.parameterAt(0.0000099), 0.0f);
    EXPECT_EQ(path.parameterAt(-1.0), 0.0f);
    EXPECT_GT(path.parameterAt(0.00001), 0.0f);
}

TEST(SplinePathParameter, ReplaysTheFloatWalkBitForBit) {
    const SplinePath path{kCurved};
    const Walk walk(path);
    const double total = path.lengthAt(1.0f);
    const double cases[] = {0.00001,     0.05,         walk.sum[1],  0.3 * total,
                            0.5 * total, walk.sum[98], walk.sum[99], 0.5 * (walk.sum[99] + total),
                            total};
    for (double length : cases) EXPECT_EQ(path.parameterAt(length), walk.parameterAt(length)) << length;
}

TEST(SplinePathParameter, InvertsLengthAndNeverExceedsOne) {
    const SplinePath path{kCurved};
    const double total = path.lengthAt(1.0f);
    EXPECT_NEAR(path.parameterAt(total), 1.0f, 1e-6);
    for (double length : {1.0001 * total, 2.0 * total, 1e300, kInf}) EXPECT_EQ(path.parameterAt(length), 1.0f);
    for (int i = 0; i <= 400; ++i) {
        const float r = path.parameterAt(total * i / 200.0);
        EXPECT_TRUE(r >= 0.0f && r <= 1.0f) << "step " << i << " gives " << r;
    }
}

TEST(SplinePathParameter, UniformStraightPath) {
    const SplinePath path{kStraight};
    EXPECT_NEAR(path.lengthAt(1.0f), 3.0, 1e-6);
    EXPECT_NEAR(path.parameterAt(1.5), 0.5f, 1e-6);
    EXPECT_EQ(path.parameterAt(3.0), 1.0f);
    for (float u : {0.0f, 0.5f, 1.0f}) EXPECT_EQ(path.tangentAt(u), V3d(1.0, 0.0, 0.0)) << "u = " << u;
}

TEST(SplinePathTangent, PointsTowardsIncreasingParameter) {
    const Points reversed(kStraight.rbegin(), kStraight.rend());
    const SplinePath path{reversed};
    for (float u : {0.0f, 0.99999f, 1.0f}) EXPECT_EQ(path.tangentAt(u), V3d(-1.0, 0.0, 0.0)) << "u = " << u;
}

TEST(SplinePathZero, MeasuresNothingAndReachesTheEndAtOnce) {
    const SplinePath path{kZero};
    for (float u : {0.0f, 0.005f, 0.5f, 1.0f, 2.0f}) EXPECT_EQ(path.lengthAt(u), 0.0) << "u = " << u;
    struct Case {
        double length;
        float expected;
    };
    const Case cases[] = {{0.0, 0.0f}, {0.0000099, 0.0f}, {0.00001, 1.0f}, {1.0, 1.0f}, {kInf, 1.0f}};
    for (const Case& c : cases) EXPECT_EQ(path.parameterAt(c.length), c.expected) << c.length;
    for (float u : {0.0f, 0.5f, 1.0f}) EXPECT_EQ(path.tangentAt(u), V3d(0.0, 0.0, 0.0)) << "u = " << u;
}

// Coincident last controls leave the last chords zero or rounding noise; extrapolating
// such a step past the end divides by the float rounding of the length walked before it.
TEST(SplinePathParameter, DuplicatedLastControlGivesOnePastTheEnd) {
    struct Case {
        double scale;
        int segments;
    };
    const Case cases[] = {{0.1, 1}, {0.3, 2}, {1.0, 2}, {1.3, 2}, {1.7, 3}, {2.2, 1}, {3.0, 3}, {5.0, 3}, {10.0, 2}};
    int faultyWithoutMend = 0, stalledAboveRounding = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << ", " << c.segments << " segments");
        const SplinePath path{withDuplicatedLastControl(c.scale, c.segments)};
        const Walk walk(path);
        const double walked = walk.sum[99];
        for (double past : {1.5 * walked, walked + 1.0, 1e300, kInf}) {
            EXPECT_EQ(path.parameterAt(past), 1.0f) << past;
            if (!(walk.parameterAt(past) == 1.0f)) ++faultyWithoutMend;
        }
        // Just past the end: 1 when the last step added nothing usable, otherwise its
        // noise chord extrapolates as any last chord does.
        const bool stalled = !(walked > walk.sum[98]);
        const bool belowRounding = !(walked - static_cast<float>(walk.sum[98]) > 0.0);
        stalledAboveRounding += stalled && !belowRounding;
        const float justPast = path.parameterAt(std::nextafter(walked, kInf));
        if (stalled || belowRounding)
            EXPECT_EQ(justPast, 1.0f);
        else
            EXPECT_GE(justPast, walk.t[99]);
        // Short of the end the written walk holds.
        for (double part : {0.1, 0.5, 0.9}) EXPECT_EQ(path.parameterAt(part * walked), walk.parameterAt(part * walked));
    }
    // The table must reproduce both faces of the fault, or it proves nothing.
    EXPECT_GT(faultyWithoutMend, 0);
    EXPECT_GT(stalledAboveRounding, 0);
}

TEST(SplinePathParameter, NonFiniteLengthsGiveAParameter) {
    // Chords of infinite length: the sum reaches an infinite length at the first step.
    const Points endless = {{-1e308, 0, 0}, {-1e308, 0, 0}, {1e308, 0, 0}, {1e308, 0, 0}};
    struct Case {
        const char* name;
        Points points;
        double length;
    };
    const Case cases[] = {
        {"infinite length on infinite chords", endless, kInf},
        {"finite length on infinite chords", endless, 1.0},
        {"NaN length", kCurved, kNaN},
        {"NaN length on infinite chords", endless, kNaN},
    };
    for (const Case& c : cases) {
        // Any parameter of the path will do; what matters is that it is one.
        const float parameter = SplinePath{c.points}.parameterAt(c.length);
        EXPECT_TRUE(parameter >= 0.0f && parameter <= 1.0f) << c.name << ": " << parameter;
    }
}

}  // namespace
