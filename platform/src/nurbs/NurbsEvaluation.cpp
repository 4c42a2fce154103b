// Rational surface points and derivatives: the homogeneous tensor-product sums, then the
// quotient rule of "The NURBS Book" (algorithm A4.4) up to second order.
#include <gxplatform/NurbsEvaluation.h>

#include <cmath>

#include "platform/src/nurbs/BasisFunctions.h"
#include "platform/src/nurbs/RationalEvaluation.h"

namespace gxplatform {

namespace {

// Homogeneous sums over the surface's nonzero basis functions, default-initialised to zero so that
// homogeneousDerivatives can add into them straight away.
struct Homogeneous {
    Imath::V3d weighted{0.0, 0.0, 0.0};  // sum of N w P
    double weight = 0.0;                 // sum of N w
};

// Homogeneous derivatives h[k][l] (k in u, l in v, k + l <= order).
void homogeneousDerivatives(const NurbsSurface& s, const detail::BasisValues& bu, const detail::BasisValues& bv,
                            int order, Homogeneous h[3][3]) {
    // Only the degree + 1 basis functions that can be nonzero at the span are visited in each
    // direction; row and column are offset back from the span to reach the matching control
    // points.
    for (int i = 0; i <= s.degreeU; ++i) {
        const int row = bu.span - s.degreeU + i;
        for (int j = 0; j <= s.degreeV; ++j) {
            // Control points are stored with V varying fastest, so point (row, column) sits at row
            // * numCVsV + column.
            const std::size_t index = static_cast<std::size_t>(row) * static_cast<std::size_t>(s.numCVsV) +
                                      static_cast<std::size_t>(bv.span - s.degreeV + j);
            // An empty weights vector means every weight is 1, the plain polynomial case.
            const double w = s.weights.empty() ? 1.0 : s.weights[index];
            const Imath::V3d wp = s.cvs[index] * w;
            // Only the entries with k + l <= order are filled; the rest of h keeps its zeros.
            for (int k = 0; k <= order; ++k)
                for (int l = 0; k + l <= order; ++l) {
                    const double n = bu.value[k][i] * bv.value[l][j];
                    h[k][l].weighted += wp * n;
                    h[k][l].weight += w * n;
                }
        }
    }
}

// This is exact only for n up to 2: it gives C(2,1) = 2 and 1 for every other case. Order never
// exceeds 2, so nothing larger is asked for.
int binomial(int n, int k) { return (n == 2 && k == 1) ? 2 : 1; }  // n <= 2

// Cartesian derivatives d[k][l] from the homogeneous ones.
void rationalDerivatives(const Homogeneous h[3][3], int order, Imath::V3d d[3][3]) {
    // Entries are built in ascending k, then l, because each one subtracts lower-order d entries
    // that must already be final. For order 1 this gives d[1][0] = (h[1][0].weighted - d[0][0] *
    // h[1][0].weight) / h[0][0].weight, the quotient rule.
    for (int k = 0; k <= order; ++k)
        for (int l = 0; k + l <= order; ++l) {
            Imath::V3d v = h[k][l].weighted;
            for (int j = 1; j <= l; ++j) v -= d[k][l - j] * (binomial(l, j) * h[0][j].weight);
            for (int i = 1; i <= k; ++i) {
                v -= d[k - i][l] * (binomial(k, i) * h[i][0].weight);
                Imath::V3d mixed{0.0, 0.0, 0.0};
                for (int j = 1; j <= l; ++j) mixed += d[k - i][l - j] * (binomial(l, j) * h[i][j].weight);
                v -= mixed * static_cast<double>(binomial(k, i));
            }
            d[k][l] = v / h[0][0].weight;
        }
}

// Checks the inputs that detail::evaluateDerivatives assumes but does not test itself: finite
// parameters and a surface with no reported problem.
bool evaluate(const NurbsSurface& s, double u, double v, int order, Imath::V3d d[3][3]) {
    if (!std::isfinite(u) || !std::isfinite(v) || !surfaceProblem(s).empty()) return false;
    detail::evaluateDerivatives(s, u, v, order, d);
    return true;
}

}  // namespace

namespace detail {

// All nine entries are cleared first, so any entry above the requested order reads as zero to the
// caller.
void evaluateDerivatives(const NurbsSurface& s, double u, double v, int order, Imath::V3d d[3][3]) {
    for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l) d[k][l] = Imath::V3d{0.0, 0.0, 0.0};
    const SurfaceDirection du = directionU(s);
    const SurfaceDirection dv = directionV(s);
    // Each parameter is passed through its direction's normalisedParameter before the basis
    // functions are evaluated at it.
    const BasisValues bu = basisFunctions(du, normalisedParameter(du, u), order);
    const BasisValues bv = basisFunctions(dv, normalisedParameter(dv, v), order);
    Homogeneous h[3][3];
    homogeneousDerivatives(s, bu, bv, order, h);
    rationalDerivatives(h, order, d);
}

}  // namespace detail

// The public form applies the same per-direction normalisation that evaluation uses.
SurfaceParameter normalisedParameter(const NurbsSurface& s, SurfaceParameter parameter) {
    return {detail::normalisedParameter(detail::directionU(s), parameter.u),
            detail::normalisedParameter(detail::directionV(s), parameter.v)};
}

// Order 0 computes only d[0][0], the surface point.
bool evaluateSurface(const NurbsSurface& s, double u, double v, Imath::V3d& point) {
    Imath::V3d d[3][3];
    if (!evaluate(s, u, v, 0, d)) return false;
    point = d[0][0];
    return true;
}

// Order 2 yields the point, then the first derivatives in u and v, then the second derivatives uu,
// uv and vv, packed in that order.
bool surfaceDerivatives(const NurbsSurface& s, double u, double v, SurfaceDerivatives& result) {
    Imath::V3d d[3][3];
    if (!evaluate(s, u, v, 2, d)) return false;
    result = {d[0][0], d[1][0], d[0][1], d[2][0], d[1][1], d[0][2]};
    return true;
}

}  // namespace gxplatform
