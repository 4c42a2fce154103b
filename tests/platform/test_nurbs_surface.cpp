/*
 * Checks gxplatform's NURBS evaluator against independent references: rational Bezier patches in
 * Bernstein form, direct bilinear interpolation and the uniform cubic B-spline matrix form. The
 * builders make a sphere from sphereSurface, a bilinear patch, a rational biquadratic patch and a
 * band that is closed in u. The tests compare points, compare derivatives with central finite
 * differences, and check that surfaceProblem names each invalid surface while evaluateSurface
 * fails and leaves its output alone. The references clamp open parameters and wrap the closed
 * band, so the evaluator is expected to do the same outside the domain.
 */
#include <gtest/gtest.h>
#include <gxplatform/NurbsEvaluation.h>
#include <gxplatform/SphereSurface.h>

#include <cmath>
#include <functional>

using namespace gxplatform;

namespace {

// Rational Bezier patch in Bernstein form: the independent reference. cv(i, j) and
// weight(i, j) index the patch's (p + 1) x (q + 1) control net.
Imath::V3d bernsteinPatch(int p, int q, double s, double t, const std::function<Imath::V3d(int, int)>& cv,
                          const std::function<double(int, int)>& weight) {
    // The coefficient is built incrementally as C(n, i), and each step stays an integer. For n =
    // 2, i = 1: c = 2, so the basis is 2x(1 - x).
    auto bernstein = [](int n, int i, double x) {
        double c = 1.0;
        for (int k = 0; k < i; ++k) c = c * (n - k) / (k + 1);
        return c * std::pow(x, i) * std::pow(1.0 - x, n - i);
    };
    Imath::V3d sum{0.0, 0.0, 0.0};
    double weights = 0.0;
    for (int i = 0; i <= p; ++i)
        for (int j = 0; j <= q; ++j) {
            // The weight is folded into each basis value, so dividing by their sum gives the
            // rational point. The sum must not be zero.
            const double b = bernstein(p, i, s) * bernstein(q, j, t) * weight(i, j);
            sum += cv(i, j) * b;
            weights += b;
        }
    return sum / weights;
}

// The sphere evaluated span by span as rational quadratic Bezier patches: u spans [0,1]
// and [1,2] use profile CVs 0-2 and 2-4, v spans [k, k+1] use direction CVs 2k to 2k+2.
Imath::V3d sphereByBezierSpans(const NurbsSurface& sphere, double u, double v) {
    // Clamping the span index lets u = 2 and v = 4 use the last span at local parameter 1 instead
    // of a span past the end.
    const int a = std::min(static_cast<int>(std::floor(u)), 1);
    const int b = std::min(static_cast<int>(std::floor(v)), 3);
    // CVs are stored with v varying fastest, row = u index. Neighbouring quadratic spans share
    // their end CV, hence the 2a and 2b offsets. v must already lie in [0, 4].
    auto index = [&](int i, int j) { return static_cast<std::size_t>((2 * a + i) * sphere.numCVsV + 2 * b + j); };
    return bernsteinPatch(
        2, 2, u - a, v - b, [&](int i, int j) { return sphere.cvs[index(i, j)]; },
        [&](int i, int j) { return sphere.weights[index(i, j)]; });
}

// The uniform cubic B-spline segment in its matrix form.
Imath::V3d uniformCubic(const Imath::V3d p[4], double t) {
    // The four basis polynomials sum to 6 for every t (constant terms 1 + 4 + 1, and every higher
    // power cancels), hence the division by 6.
    const double t2 = t * t;
    const double t3 = t2 * t;
    return (p[0] * std::pow(1.0 - t, 3) + p[1] * (3 * t3 - 6 * t2 + 4) + p[2] * (-3 * t3 + 3 * t2 + 3 * t + 1) +
            p[3] * t3) /
           6.0;
}

void expectNear(const Imath::V3d& actual, const Imath::V3d& expected, double tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

Imath::V3d evaluated(const NurbsSurface& s, double u, double v) {
    Imath::V3d point{0.0, 0.0, 0.0};
    // EXPECT_TRUE reports a failed evaluation. The origin is then returned.
    EXPECT_TRUE(evaluateSurface(s, u, v, point));
    return point;
}

NurbsSurface bilinearPatch() {
    NurbsSurface s;
    s.numCVsU = s.numCVsV = 2;
    s.knotsU = {0, 0, 1, 1};
    // The v knots give the domain [0, 2], which is why the reference divides v by 2.
    s.knotsV = {0, 0, 2, 2};
    s.cvs = {{0, 0, 0}, {0, 1, 1}, {2, 0, -1}, {3, 2, 0.5}};
    return s;
}

// One rational biquadratic span over u in [0, 1], v in [-1, 1], uneven weights.
NurbsSurface biquadraticPatch() {
    NurbsSurface s;
    s.degreeU = s.degreeV = 2;
    s.numCVsU = s.numCVsV = 3;
    // Triple end knots make each direction a single Bezier span. The v domain [-1, 1] is mapped
    // onto [0, 1] in the reference by (v + 1) / 2.
    s.knotsU = {0, 0, 0, 1, 1, 1};
    s.knotsV = {-1, -1, -1, 1, 1, 1};
    s.cvs = {{0, 0, 0}, {0, 1, 0.5}, {0, 2, 0}, {1, 0, 1}, {1, 1, 2}, {1, 2, 1}, {2, 0, 0}, {2.5, 1, 0.5}, {2, 2, -1}};
    s.weights = {1, 0.5, 1, 2, 0.75, 1.5, 1, 3, 0.25};
    return s;
}

// Closed in u: a uniform cubic ring of six CVs (the first three repeated), knots 0 to 12,
// domain [3, 9]; linear in v between the ring and the ring lifted by 1.
const Imath::V3d kRing[6] = {{1, 0, 0}, {0.5, 0, 1}, {-0.5, 0, 1}, {-1, 0, 0}, {-0.5, 0, -1}, {0.5, 0, -1}};

NurbsSurface periodicBand() {
    NurbsSurface s;
    s.degreeU = 3;
    s.degreeV = 1;
    // 9 = 6 + 3 CVs, and 13 knots = 9 + 3 + 1. The domain runs from knot 3 to knot 9.
    s.numCVsU = 9;
    s.numCVsV = 2;
    for (int k = 0; k <= 12; ++k) s.knotsU.push_back(k);
    s.knotsV = {0, 0, 1, 1};
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 2; ++j) s.cvs.push_back(kRing[i % 6] + Imath::V3d{0.0, static_cast<double>(j), 0.0});
    s.closedU = true;
    return s;
}

Imath::V3d periodicBandByMatrixForm(double u, double v) {
    // The double fmod also wraps negative u. For -2.5: -5.5 becomes -5.5 + 6 = 0.5. For 10.25:
    // 7.25 becomes 1.25.
    const double w = std::fmod(std::fmod(u - 3.0, 6.0) + 6.0, 6.0);  // wrapped into [0, 6)
    const int segment = static_cast<int>(std::floor(w));
    Imath::V3d p[4];
    // Segment k uses ring CVs k to k + 3 taken around the ring.
    for (int k = 0; k < 4; ++k) p[k] = kRing[(segment + k) % 6];
    // v is open and linear, so it is clamped to [0, 1] instead of wrapped.
    const double lifted = std::min(std::max(v, 0.0), 1.0);
    return uniformCubic(p, w - segment) + Imath::V3d{0.0, lifted, 0.0};
}

}  // namespace

// Every point must lie on the sphere and match the span-wise Bezier evaluation. The landmarks
// place the south pole at u = 0, the north pole at u = 2, and -Z, +X, +Z, -X at v = 0, 1, 2, 3.
TEST(NurbsSurfaceEvaluation, SpherePointsLieOnTheAnalyticSphere) {
    const double radius = 2.5;
    const NurbsSurface sphere = sphereSurface(radius);
    // An empty string means the surface is valid.
    ASSERT_EQ(surfaceProblem(sphere), "");
    struct Case {
        double u, v;
        Imath::V3d landmark;  // (0,0,0): no landmark here, only the sphere itself
    } cases[] = {
        {0.0, 1.3, {0, -radius, 0}}, {2.0, 0.2, {0, radius, 0}}, {1.0, 0.0, {0, 0, -radius}},
        {1.0, 1.0, {radius, 0, 0}},  {1.0, 2.0, {0, 0, radius}}, {1.0, 3.0, {-radius, 0, 0}},
        {1.0, 4.0, {0, 0, -radius}}, {0.37, 0.61, {0, 0, 0}},    {1.5, 2.5, {0, 0, 0}},
        {1.93, 3.99, {0, 0, 0}},     {0.001, 2.0001, {0, 0, 0}}, {1.0, -0.25, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "u " << c.u << " v " << c.v);
        const Imath::V3d point = evaluated(sphere, c.u, c.v);
        EXPECT_NEAR(point.length(), radius, 1e-12 * radius);
        // Wrapping maps v = -0.25 to 3.75, so the sphere is expected to be periodic in v.
        const double wrappedV = std::fmod(c.v + 4.0, 4.0);
        expectNear(point, sphereByBezierSpans(sphere, c.u, wrappedV), 1e-12);
        if (c.landmark.length() > 0.0) expectNear(point, c.landmark, 1e-12);
    }
}

// Each surface is sampled inside, on the borders and outside its domain. For example, the bilinear
// case (-3, 0.7) clamps to s = 0, t = 0.35.
TEST(NurbsSurfaceEvaluation, GeneralSurfacesMatchAnIndependentForm) {
    const NurbsSurface bilinear = bilinearPatch();
    const NurbsSurface biquadratic = biquadraticPatch();
    const NurbsSurface band = periodicBand();
    auto bilinearReference = [&](double u, double v) {
        const double s = std::min(std::max(u, 0.0), 1.0);
        const double t = std::min(std::max(v, 0.0), 2.0) / 2.0;
        return bilinear.cvs[0] * ((1 - s) * (1 - t)) + bilinear.cvs[1] * ((1 - s) * t) +
               bilinear.cvs[2] * (s * (1 - t)) + bilinear.cvs[3] * (s * t);
    };
    auto biquadraticReference = [&](double u, double v) {
        return bernsteinPatch(
            2, 2, std::min(std::max(u, 0.0), 1.0), (std::min(std::max(v, -1.0), 1.0) + 1.0) / 2.0,
            [&](int i, int j) { return biquadratic.cvs[static_cast<std::size_t>(i * 3 + j)]; },
            [&](int i, int j) { return biquadratic.weights[static_cast<std::size_t>(i * 3 + j)]; });
    };
    struct Case {
        const char* name;
        const NurbsSurface* surface;
        std::function<Imath::V3d(double, double)> reference;
        std::vector<std::pair<double, double>> parameters;  // inside, on the borders and outside
    } cases[] = {
        {"bilinear", &bilinear, bilinearReference, {{0.25, 0.5}, {1.0, 2.0}, {0.0, 0.0}, {-3.0, 0.7}, {0.4, 9.0}}},
        {"rational biquadratic",
         &biquadratic,
         biquadraticReference,
         {{0.3, -0.2}, {0.9, 0.95}, {0.0, -1.0}, {1.0, 1.0}, {1.7, -4.0}}},
        {"periodic cubic band",
         &band,
         periodicBandByMatrixForm,
         {{3.0, 0.0}, {4.5, 0.25}, {8.99, 1.0}, {9.0, 0.5}, {10.25, 0.5}, {-2.5, 0.5}, {5.5, -1.0}, {6.0, 2.0}}},
    };
    for (const Case& c : cases) {
        for (const auto& [u, v] : c.parameters) {
            SCOPED_TRACE(testing::Message() << c.name << " u " << u << " v " << v);
            expectNear(evaluated(*c.surface, u, v), c.reference(u, v), 1e-12);
        }
    }
}

TEST(NurbsSurfaceEvaluation, DerivativesMatchFiniteDifferences) {
    const NurbsSurface sphere = sphereSurface(1.5);
    const NurbsSurface biquadratic = biquadraticPatch();
    const NurbsSurface band = periodicBand();
    struct Case {
        const char* name;
        const NurbsSurface* surface;
        double u, v;
    } cases[] = {
        {"sphere", &sphere, 0.6, 2.3},
        {"sphere near the equator", &sphere, 1.2, 0.4},
        {"biquadratic", &biquadratic, 0.4, 0.1},
        {"band", &band, 5.3, 0.5},
    };
    // Every sample lies at least 0.1 from a knot, so each stencil of width 2h stays inside one
    // span. Central differences have error of order h^2, which the tolerances of 1e-6 (first
    // order) and 1e-4 (second order) cover.
    const double h = 1e-4;
    auto point = [](const NurbsSurface& s, double u, double v) { return evaluated(s, u, v); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NurbsSurface& s = *c.surface;
        SurfaceDerivatives d;
        ASSERT_TRUE(surfaceDerivatives(s, c.u, c.v, d));
        // The point from surfaceDerivatives must agree with evaluateSurface to 1e-14.
        expectNear(d.point, point(s, c.u, c.v), 1e-14);
        expectNear(d.du, (point(s, c.u + h, c.v) - point(s, c.u - h, c.v)) / (2 * h), 1e-6);
        expectNear(d.dv, (point(s, c.u, c.v + h) - point(s, c.u, c.v - h)) / (2 * h), 1e-6);
        expectNear(d.duu, (point(s, c.u + h, c.v) - d.point * 2.0 + point(s, c.u - h, c.v)) / (h * h), 1e-4);
        expectNear(d.dvv, (point(s, c.u, c.v + h) - d.point * 2.0 + point(s, c.u, c.v - h)) / (h * h), 1e-4);
        const Imath::V3d mixed = (point(s, c.u + h, c.v + h) - point(s, c.u + h, c.v - h) - point(s, c.u - h, c.v + h) +
                                  point(s, c.u - h, c.v - h)) /
                                 (4 * h * h);
        expectNear(d.duv, mixed, 1e-4);
    }
}

// Each surface breaks one rule and must get the exact message. The last two cases are valid
// surfaces queried at a NaN or infinite parameter, which still fail.
TEST(NurbsSurfaceEvaluation, FailuresLeaveThePointUntouched) {
    NurbsSurface shortKnots = biquadraticPatch();
    // Five u knots remain, where 3 CVs + degree 2 + 1 = 6 are needed.
    shortKnots.knotsU.pop_back();
    NurbsSurface badWeight = biquadraticPatch();
    badWeight.weights[4] = 0.0;
    NurbsSurface decreasing = biquadraticPatch();
    decreasing.knotsV = {0, 0, 1, 0.5, 1, 1};
    NurbsSurface degreeEight = bilinearPatch();
    // Degree 8 also breaks the knot counts, yet the degree message is expected, so the degree is
    // checked first.
    degreeEight.degreeU = 8;
    NurbsSurface nanCV = bilinearPatch();
    nanCV.cvs[3].y = std::nan("");
    NurbsSurface emptyDomain = bilinearPatch();
    // All four v knots equal leave a domain of zero length.
    emptyDomain.knotsV = {0, 0, 0, 0};
    NurbsSurface fewCVs = bilinearPatch();
    fewCVs.cvs.pop_back();
    const double nan = std::nan("");
    struct Case {
        const char* problem;  // "" for a valid surface queried at a parameter that is not finite
        NurbsSurface surface;
        double u, v;
    } cases[] = {
        {"knotsU: 5 values, 6 expected", shortKnots, 0.5, 0.0},
        {"weights: value 4 is not a positive number", badWeight, 0.5, 0.0},
        {"knotsV: value 3 is below the one before", decreasing, 0.5, 0.0},
        {"degreeU: 8, 1 to 7 expected", degreeEight, 0.5, 0.5},
        {"cvs: point 3 is not finite", nanCV, 0.5, 0.5},
        {"knotsV: the parameter domain is empty", emptyDomain, 0.5, 0.5},
        {"cvs: 3 points, 4 expected", fewCVs, 0.5, 0.5},
        {"", bilinearPatch(), nan, 0.5},
        {"", bilinearPatch(), 0.5, INFINITY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        EXPECT_EQ(surfaceProblem(c.surface), c.problem);
        // A sentinel point that must survive every failed evaluation unchanged.
        Imath::V3d point{7.0, 8.0, 9.0};
        EXPECT_FALSE(evaluateSurface(c.surface, c.u, c.v, point));
        EXPECT_EQ(point, Imath::V3d(7.0, 8.0, 9.0));
    }
}
