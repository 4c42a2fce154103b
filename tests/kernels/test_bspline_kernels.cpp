// Knot-span search, basis functions and curve point of every build: the search's edge
// cases, the results against the double references, the lane forms against the scalar
// forms lane by lane, and the answers outside the kernels' limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "tests/kernels/BSplineReference.h"
#include "tests/kernels/VectorKernelBuilds.h"

namespace {

// A span far past any knot array here. Inactive lanes carry it, so a lane form that read their
// span would index far beyond the knots.
constexpr std::uint32_t kUnreadSpan = 0xFFFFFFF0u;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Fill value for basis outputs, so an entry the kernel did not write is still exactly -7
// afterwards.
constexpr float kUntouched = -7.0f;

// A test curve given by its degree, its knot vector and the parameters to evaluate; the control
// point count follows from these.
struct Curve {
    const char* name;
    std::uint32_t degree;
    std::vector<float> knots;
    std::vector<float> u;  // parameters to evaluate at, some outside the domain

    std::uint32_t knotCount() const { return std::uint32_t(knots.size()); }
    // Knot count minus degree minus one, e.g. the clamped cubic's 11 knots give 7 points. Every
    // table row has more knots than its degree, so this never wraps.
    std::uint32_t pointCount() const { return knotCount() - degree - 1; }

    // Points with no pattern a wrong index could hit by chance.
    std::vector<KernelPoint> points() const {
        std::vector<KernelPoint> result;
        for (std::uint32_t k = 0; k < pointCount(); ++k)
            result.push_back({5.0 * std::cos(1.3 * k) + k, 3.0 * std::sin(0.7 * k), 0.25 * k * k - 2.0});
        return result;
    }
};

const std::vector<Curve>& curves() {
    // Covers degrees 0, 1, 2, 3 and 7, clamped and unclamped vectors, and a double interior knot.
    // Each u list includes knots themselves and values outside the domain, such as -0.25 and 4.5
    // on the clamped cubic, so the end spans are evaluated past their ends.
    static const std::vector<Curve> table = {
        {"cubic clamped", 3, {0, 0, 0, 0, 1, 2, 3, 4, 4, 4, 4}, {0, 0.25f, 1, 1.5f, 2.75f, 3, 3.999f, 4, -0.25f, 4.5f}},
        {"one Bezier segment", 3, {0, 0, 0, 0, 1, 1, 1, 1}, {0, 0.1f, 0.5f, 0.875f, 1, -0.5f, 1.25f}},
        {"quadratic, double interior knot",
         2,
         {0, 0, 0, 0.5f, 0.5f, 1.5f, 3, 3, 3},
         {0, 0.3f, 0.5f, 0.7f, 1.5f, 2.9f, 3}},
        {"linear", 1, {0, 0, 1, 2, 3, 3}, {0, 0.5f, 1, 1.75f, 2.5f, 3}},
        {"cubic unclamped", 3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {3, 3.5f, 4, 4.25f, 5.5f, 5.99f, 6, 2.5f}},
        {"degree 7 clamped", 7, {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 2, 2, 2, 2, 2, 2, 2}, {0, 0.2f, 0.9f, 1, 1.6f, 2}},
        {"degree 0", 0, {0, 1, 2, 3}, {0, 0.5f, 1, 2.5f, 3, -1}},
    };
    return table;
}

// Within float rounding of the basis, relative to the size of the points.
double pointTolerance(const std::vector<KernelPoint>& points) {
    // Starts at 1, so curves with small coordinates still get an absolute tolerance of 2e-6.
    double size = 1.0;
    for (const auto& p : points) size = std::max({size, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
    return 2e-6 * size;
}

void expectNear(const KernelPoint& actual, const KernelPoint& expected, double tolerance, const std::string& where) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << where;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << where;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << where;
}

// std::to_string prints u with six decimals, enough to tell the table's parameters apart.
std::string at(const Curve& curve, float u) { return std::string(curve.name) + ", u = " + std::to_string(u); }

// The basis of The NURBS Book's A2.2 at the two widths the kernels keep, for rows where
// the widths give different floats: the scalar form holds the knot differences in double
// and rounds each quotient, sum and product to float; the lane form stays in float.
std::vector<float> basisAtScalarWidths(const std::vector<float>& t, std::uint32_t p, std::uint32_t i, float u) {
    std::vector<double> left(p + 1, 0.0), right(p + 1, 0.0);
    std::vector<float> basis(p + 1, 0.0f);
    basis[0] = 1.0f;
    for (std::uint32_t j = 1; j <= p; ++j) {
        // The subtraction itself happens in float; only its rounded result is held in double.
        left[j] = double(u - t[i + 1 - j]);
        right[j] = double(t[i + j] - u);
        float saved = 0.0f;
        for (std::uint32_t r = 0; r < j; ++r) {
            // Each quotient, sum and product is rounded to float at the same step as in
            // basisInFloat. Only the operands in between differ, so the two functions disagree
            // just where double left and right values change a rounding.
            const float temp = float(double(basis[r]) / (right[r + 1] + left[j - r]));
            basis[r] = float(double(saved) + right[r + 1] * double(temp));
            saved = float(left[j - r] * double(temp));
        }
        // After step j, basis holds the j + 1 nonzero functions of degree j on span i.
        basis[j] = saved;
    }
    return basis;
}

std::vector<float> basisInFloat(const std::vector<float>& t, std::uint32_t p, std::uint32_t i, float u) {
    std::vector<float> left(p + 1, 0.0f), right(p + 1, 0.0f), basis(p + 1, 0.0f);
    basis[0] = 1.0f;
    for (std::uint32_t j = 1; j <= p; ++j) {
        left[j] = u - t[i + 1 - j];
        right[j] = t[i + j] - u;
        float saved = 0.0f;
        for (std::uint32_t r = 0; r < j; ++r) {
            const float temp = basis[r] / (right[r + 1] + left[j - r]);
            basis[r] = saved + right[r + 1] * temp;
            saved = left[j - r] * temp;
        }
        basis[j] = saved;
    }
    return basis;
}

}  // namespace

using FindSpan = VectorKernelTest;
using BasisFuns = VectorKernelTest;
using CurvePoint = VectorKernelTest;
using BSplineLanes = VectorKernelTest;
using BSplineOutOfLimits = VectorKernelTest;

TEST_P(FindSpan, SearchesTheKnotsAndKeepsAtLeastTheDegree) {
    struct Case {
        const char* name;
        std::vector<float> knots;
        std::uint32_t degree;
        float u;
        std::uint32_t expected;
    };
    const std::vector<float> integers = {0, 1, 2, 3, 4, 5, 6, 7};
    const std::vector<float> clampedCubic = {0, 0, 0, 0, 1, 2, 2, 2, 2};
    // With m knots and n = m - p - 1 control points, the answer is the last k in p .. n - 1 with
    // knots[k] <= u, or p when there is none. For example, integers at degree 1 has n = 6, so 5.0
    // and 100.0 both stop at knots[5] and give 5. A NaN u is expected to pass every knot and give
    // n - 1 = 4, which a plain <= test would not.
    const Case cases[] = {
        {"m = p + 1: n = 0", {0, 0, 0, 0}, 3, 0.5f, 3},
        {"m = p + 2: n = 1", {0, 0, 0, 0, 1}, 3, 0.5f, 3},
        {"u below knots[1]", integers, 2, 0.5f, 2},
        {"candidate below the degree", integers, 2, 1.5f, 2},
        {"between knots", integers, 1, 2.5f, 2},
        {"on a knot: the span starting there", integers, 1, 3.0f, 3},
        {"on knots[n - 1]", integers, 1, 5.0f, 5},
        {"past every knot", integers, 1, 100.0f, 5},
        {"n - 1 below the degree", {0, 1, 2, 3, 4, 5, 6}, 3, 100.0f, 3},
        {"clamped start", clampedCubic, 3, 0.0f, 3},
        {"clamped, below the domain", clampedCubic, 3, -1.0f, 3},
        {"clamped, last span", clampedCubic, 3, 1.5f, 4},
        {"clamped end", clampedCubic, 3, 2.0f, 4},
        {"below a double knot", {0, 0, 0, 1, 1, 2, 2, 2}, 2, 0.99f, 2},
        {"on a double knot", {0, 0, 0, 1, 1, 2, 2, 2}, 2, 1.0f, 4},
        {"NaN passes every knot", clampedCubic, 3, kNaN, 4},
        {"degree 0", {0, 1, 2, 3}, 0, 1.5f, 1},
        {"degree 0, below", {0, 1, 2, 3}, 0, -1.0f, 0},
        {"degree 0, past the end", {0, 1, 2, 3}, 0, 9.0f, 2},
    };
    for (const auto& c : cases) {
        const LaneMask all(0xff, lanes());
        EXPECT_EQ(build().findSpan(c.knots.data(), std::uint32_t(c.knots.size()), c.degree, c.u, all.data()),
                  c.expected)
            << c.name;
    }
}

TEST_P(BasisFuns, MatchCoxDeBoorAndSumToOne) {
    const LaneMask all(0xff, lanes());
    for (const auto& curve : curves()) {
        for (const float u : curve.u) {
            const std::uint32_t s =
                build().findSpan(curve.knots.data(), curve.knotCount(), curve.degree, u, all.data());
            // The reference basis is built on this span, so the search must agree with the
            // reference span first; ASSERT stops before a mismatched span is used.
            ASSERT_EQ(s, reference::span(curve.knots, curve.degree, curve.pointCount(), u)) << at(curve, u);
            std::vector<float> basis(curve.degree + 1, kUntouched);
            build().basisFuns(curve.knots.data(), curve.degree, s, u, basis.data(), all.data());
            double sum = 0.0;
            for (std::uint32_t r = 0; r <= curve.degree; ++r) {
                // Entry r holds N(s - p + r, p), e.g. a cubic on span 4 fills basis[0..3] with
                // N(1, 3) to N(4, 3).
                const double expected = reference::basis(curve.knots, s - curve.degree + r, curve.degree, s, u);
                // The tolerance is relative above magnitude 1 and 2e-6 below it, because outside
                // the domain the extended polynomial pieces can grow past 1.
                EXPECT_NEAR(basis[r], expected, 2e-6 * std::max(1.0, std::fabs(expected)))
                    << at(curve, u) << ", r " << r;
                sum += basis[r];
            }
            // The functions of one span sum to 1 as polynomials, so the sum is checked for every
            // u, including those outside the domain.
            EXPECT_NEAR(sum, 1.0, 4e-6) << at(curve, u);
        }
    }
}

// Knots and parameters with many significant bits, so the two widths round apart.
TEST_P(BasisFuns, KeepTheirFormsWidthsExactly) {
    struct Case {
        const char* name;
        std::vector<float> knots;
        std::uint32_t degree;
        std::uint32_t span;
        float u;
    };
    const Case cases[] = {
        {"cubic", {0.0f, 0.1f, 0.3f, 0.7f, 1.1f, 1.3f, 1.9f, 2.3f}, 3, 3, 0.9137f},
        {"degree 7",
         {0.f, .11f, .23f, .37f, .41f, .53f, .67f, .71f, .83f, .97f, 1.1f, 1.3f, 1.7f, 1.9f, 2.3f},
         7,
         7,
         0.7777f},
        {"quadratic", {0.0f, 1.0f / 3, 2.0f / 3, 1.0f, 4.0f / 3, 5.0f / 3}, 2, 2, 0.81f},
    };
    const int n = lanes();
    const LaneMask all(0xff, n);
    for (const auto& c : cases) {
        const auto scalarWidths = basisAtScalarWidths(c.knots, c.degree, c.span, c.u);
        const auto floatWidths = basisInFloat(c.knots, c.degree, c.span, c.u);
        // A row where both widths round alike could not reveal a kernel using the wrong width, so
        // this is asserted before the kernels are called.
        ASSERT_NE(scalarWidths, floatWidths) << c.name << ": the row cannot tell the widths apart";
        std::vector<float> scalar(c.degree + 1, kUntouched), lane((c.degree + 1) * n, kUntouched);
        // Every lane gets the same span and u. The lane output is laid out function by function,
        // entry r of lane l at r * n + l, and the check below reads the last lane, n - 1.
        const std::vector<std::uint32_t> spans(n, c.span);
        const std::vector<float> u(n, c.u);
        build().basisFuns(c.knots.data(), c.degree, c.span, c.u, scalar.data(), all.data());
        build().basisFunsLanes(c.knots.data(), c.degree, spans.data(), u.data(), lane.data(), all.data());
        // Bit-exact comparison: the scalar form must round like basisAtScalarWidths and the lane
        // form like basisInFloat.
        EXPECT_EQ(scalar, scalarWidths) << c.name;
        for (std::uint32_t r = 0; r <= c.degree; ++r) EXPECT_EQ(lane[r * n + n - 1], floatWidths[r]) << c.name;
    }
}

TEST_P(CurvePoint, MatchesDeBoorThroughEveryEntry) {
    // one enables only lane 0 and none enables no lane, for the masked entry below.
    const LaneMask all(0xff, lanes()), one(0x01, lanes()), none(0x00, lanes());
    for (const auto& curve : curves()) {
        const auto points = curve.points();
        for (const float u : curve.u) {
            const auto s = reference::span(curve.knots, curve.degree, curve.pointCount(), u);
            // The expected point uses the reference span, so for u outside the domain it extends
            // the first or last polynomial piece.
            const KernelPoint expected = reference::curvePoint(points, curve.knots, curve.degree, s, u);
            const KernelPoint scalar =
                build().curvePoint(points.data(), curve.knots.data(), curve.degree, curve.knotCount(), u, all.data());
            expectNear(scalar, expected, pointTolerance(points), at(curve, u));

            // The plain entries give the scalar form's point, whatever the mask.
            KernelPoint entry = {9.0, 9.0, 9.0}, masked = {9.0, 9.0, 9.0}, unmasked = {9.0, 9.0, 9.0};
            build().curvePointEntry(points.data(), curve.knots.data(), curve.degree, curve.knotCount(), u, entry);
            build().curvePointEntryMasked(points.data(), curve.knots.data(), curve.degree, curve.knotCount(), u, masked,
                                          one.data());
            build().curvePointEntryMasked(points.data(), curve.knots.data(), curve.degree, curve.knotCount(), u,
                                          unmasked, none.data());
            // The plain entry and the masked entry, even with no lane on, must match the scalar
            // form's point exactly.
            for (const auto& out : {entry, masked, unmasked}) {
                EXPECT_EQ(out.x, scalar.x) << at(curve, u);
                EXPECT_EQ(out.y, scalar.y) << at(curve, u);
                EXPECT_EQ(out.z, scalar.z) << at(curve, u);
            }
        }
    }
}

TEST_P(CurvePoint, DegreeZeroIsTheSpanPointItself) {
    // The degree 0 curve is the last table row; the ASSERT stops the test if the rows change
    // order.
    const Curve& curve = curves().back();
    ASSERT_EQ(curve.degree, 0u);
    const auto points = curve.points();
    const LaneMask all(0xff, lanes());
    for (const float u : curve.u) {
        const auto s = build().findSpan(curve.knots.data(), curve.knotCount(), 0, u, all.data());
        const KernelPoint p =
            build().curvePoint(points.data(), curve.knots.data(), 0, curve.knotCount(), u, all.data());
        // At degree 0 the only basis function on a span is 1, so the point is exactly points[s].
        // For example, u = 1.5 gives span 1, u = -1 gives span 0 and u = 3 gives span 2.
        EXPECT_EQ(p.x, points[s].x) << at(curve, u);
        EXPECT_EQ(p.y, points[s].y) << at(curve, u);
        EXPECT_EQ(p.z, points[s].z) << at(curve, u);
    }
}

// Each lane takes its own parameter; an inactive lane gets a NaN parameter and a span no
// knot array has, which the lane forms must not read.
TEST_P(BSplineLanes, AgreeWithTheScalarFormsLaneByLane) {
    const int n = lanes();
    const LaneMask all(0xff, n);
    for (const auto& curve : curves()) {
        const auto points = curve.points();
        const std::uint32_t p = curve.degree, m = curve.knotCount();
        for (const std::uint32_t pattern : kLanePatterns) {
            const LaneMask mask(pattern, n);
            std::vector<float> u(n, kNaN);
            // spans holds the scalar search results and feeds basisFunsLanes, while searched
            // receives findSpanLanes's own answers. Inactive lanes keep kUnreadSpan and a NaN
            // parameter in both.
            std::vector<std::uint32_t> spans(n, kUnreadSpan), searched(n, kUnreadSpan);
            for (int lane = 0; lane < n; ++lane) {
                if (!mask.on(lane)) continue;
                // Active lanes cycle through the curve's parameters, e.g. with eight lanes, lane 7
                // on the seven-value Bezier list takes u[0].
                u[lane] = curve.u[lane % curve.u.size()];
                spans[lane] = build().findSpan(curve.knots.data(), m, p, u[lane], all.data());
            }
            std::vector<float> basis((p + 1) * n, kUntouched);
            // curvePointLanes writes x of every lane, then y, then z, as gathered below.
            std::vector<double> point(3 * n, 0.0);
            build().findSpanLanes(curve.knots.data(), m, p, u.data(), searched.data(), mask.data());
            build().basisFunsLanes(curve.knots.data(), p, spans.data(), u.data(), basis.data(), mask.data());
            build().curvePointLanes(points.data(), curve.knots.data(), p, m, u.data(), point.data(), mask.data());

            for (int lane = 0; lane < n; ++lane) {
                const std::string where =
                    std::string(curve.name) + ", mask " + std::to_string(pattern) + ", lane " + std::to_string(lane);
                if (!mask.on(lane)) {
                    // An inactive lane must keep the fill value in every basis slot.
                    for (std::uint32_t r = 0; r <= p; ++r) EXPECT_EQ(basis[r * n + lane], kUntouched) << where;
                    continue;
                }
                EXPECT_EQ(searched[lane], spans[lane]) << where;
                std::vector<float> scalar(p + 1, kUntouched);
                build().basisFuns(curve.knots.data(), p, spans[lane], u[lane], scalar.data(), all.data());
                // The lane form rounds in float and the scalar form through double, as
                // KeepTheirFormsWidthsExactly shows, so a small tolerance is allowed here.
                for (std::uint32_t r = 0; r <= p; ++r) EXPECT_NEAR(basis[r * n + lane], scalar[r], 2e-6) << where;
                const KernelPoint expected =
                    build().curvePoint(points.data(), curve.knots.data(), p, m, u[lane], all.data());
                expectNear({point[lane], point[n + lane], point[2 * n + lane]}, expected, pointTolerance(points),
                           where);
            }
        }
    }
}

// Outside the limits the search would run past the knots and the basis past its scratch:
// the search answers the degree, the curve the zero point, the basis writes nothing. Knots
// and points are exactly as long as the row says, so the sanitizers catch any read past them.
TEST_P(BSplineOutOfLimits, AnswerWithTheDegreeOrTheZeroPoint) {
    struct Case {
        const char* name;
        std::uint32_t knotCount;
        std::uint32_t degree;
        std::uint32_t expectedSpan;
    };
    const Case cases[] = {
        {"no knots", 0, 3, 3},
        {"knot count below degree + 1", 3, 3, 3},
        {"degree 8", 40, 8, 8},
        {"largest degree", 5, 0xFFFFFFFFu, 0xFFFFFFFFu},
        {"p control points of a cubic", 7, 3, 3},
        {"no control point at degree 0", 1, 0, 0},
        {"one control point at degree 1", 3, 1, 1},
        {"two control points at degree 2", 5, 2, 2},
    };
    const int n = lanes();
    const LaneMask all(0xff, n);
    for (const auto& c : cases) {
        std::vector<float> knots(c.knotCount);
        // Knots 0, 0.5, 1 and so on, so u = 0.75 would fall inside the knots whenever the kernels
        // chose to read them.
        for (std::uint32_t k = 0; k < c.knotCount; ++k) knots[k] = float(k) * 0.5f;
        // Keeps the unsigned subtraction from wrapping. With 3 knots at degree 3 the point count
        // is 0, while 7 knots at degree 3 give 3, fewer than the 4 a cubic needs.
        const std::uint32_t pointCount = c.knotCount > c.degree ? c.knotCount - c.degree - 1 : 0;
        const std::vector<KernelPoint> points(pointCount, KernelPoint{1.0, 2.0, 3.0});
        const float u = 0.75f;
        const std::vector<float> lanesU(n, u);

        // Every row is outside the kernels' limits, so the search answers the degree itself, even
        // 0xFFFFFFFF.
        EXPECT_EQ(build().findSpan(knots.data(), c.knotCount, c.degree, u, all.data()), c.expectedSpan) << c.name;
        std::vector<std::uint32_t> spans(n, kUnreadSpan);
        build().findSpanLanes(knots.data(), c.knotCount, c.degree, lanesU.data(), spans.data(), all.data());
        for (int lane = 0; lane < n; ++lane) EXPECT_EQ(spans[lane], c.expectedSpan) << c.name << ", lane " << lane;

        const KernelPoint p = build().curvePoint(points.data(), knots.data(), c.degree, c.knotCount, u, all.data());
        // The scalar point, the plain entry and every lane must give the zero point instead of
        // evaluating the short knot and point arrays.
        EXPECT_TRUE(p.x == 0.0 && p.y == 0.0 && p.z == 0.0) << c.name;
        KernelPoint entry = {9.0, 9.0, 9.0};
        build().curvePointEntry(points.data(), knots.data(), c.degree, c.knotCount, u, entry);
        EXPECT_TRUE(entry.x == 0.0 && entry.y == 0.0 && entry.z == 0.0) << c.name;
        std::vector<double> point(3 * n, 9.0);
        build().curvePointLanes(points.data(), knots.data(), c.degree, c.knotCount, lanesU.data(), point.data(),
                                all.data());
        EXPECT_EQ(point, std::vector<double>(3 * n, 0.0)) << c.name;
    }
}

TEST_P(BSplineOutOfLimits, BasisWritesNothingForADegreeAbove7OrASpanBelowTheDegree) {
    struct Case {
        const char* name;
        std::uint32_t degree;
        std::uint32_t span;
    };
    // A span below the degree would put the first function's index s - p below zero, e.g. span 2
    // at degree 3 gives -1.
    const Case cases[] = {
        {"degree 8", 8, 8},
        {"degree 1000", 1000, 1000},
        {"span below the degree", 3, 2},
        {"span 0 at degree 1", 1, 0},
    };
    const int n = lanes();
    const LaneMask all(0xff, n);
    const std::vector<float> knots(4, 0.5f);  // shorter than any of these reads would need
    for (const auto& c : cases) {
        // At most 16 slots are allocated, so degree 1000 still gets a bounded buffer; the check is
        // that none of them changes.
        const std::size_t written = std::min<std::size_t>(c.degree + 1, 16);
        std::vector<float> basis(written, kUntouched);
        build().basisFuns(knots.data(), c.degree, c.span, 0.25f, basis.data(), all.data());
        EXPECT_EQ(basis, std::vector<float>(written, kUntouched)) << c.name;

        std::vector<float> lanesBasis(written * n, kUntouched);
        const std::vector<std::uint32_t> spans(n, c.span);
        const std::vector<float> u(n, 0.25f);
        build().basisFunsLanes(knots.data(), c.degree, spans.data(), u.data(), lanesBasis.data(), all.data());
        EXPECT_EQ(lanesBasis, std::vector<float>(written * n, kUntouched)) << c.name;
    }
}

// Each B-spline suite is instantiated once per build in kVectorKernelBuilds.
GX_INSTANTIATE_FOR_EVERY_BUILD(FindSpan);
GX_INSTANTIATE_FOR_EVERY_BUILD(BasisFuns);
GX_INSTANTIATE_FOR_EVERY_BUILD(CurvePoint);
GX_INSTANTIATE_FOR_EVERY_BUILD(BSplineLanes);
GX_INSTANTIATE_FOR_EVERY_BUILD(BSplineOutOfLimits);
