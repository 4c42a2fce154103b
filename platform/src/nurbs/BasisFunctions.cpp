// The knot-span search and the basis-function derivative recurrence of Piegl and
// Tiller's "The NURBS Book" (algorithms A2.1 and A2.3).
#include "platform/src/nurbs/BasisFunctions.h"

#include <algorithm>
#include <cmath>

namespace gxplatform::detail {

namespace {

constexpr int kSize = kMaxNurbsDegree + 1;

// The span s with knot[s] <= t < knot[s + 1], inside the domain; at the domain's end the
// last non-empty span.
int findSpan(const SurfaceDirection& d, double t) {
    const std::vector<double>& knots = *d.knots;
    const int last = d.numCVs - 1;
    if (t >= knots[last + 1]) {
        int span = last;
        while (span > d.degree && knots[span] >= knots[span + 1]) --span;
        return span;
    }
    auto first = knots.begin() + d.degree;
    auto past = knots.begin() + last + 1;
    const int span = static_cast<int>(std::upper_bound(first, past, t) - knots.begin()) - 1;
    return std::max(span, d.degree);
}

// The table of A2.3 at t: the basis functions of degree 0 to p in its upper triangle
// (ndu[r][j], degree j), the knot differences in its lower one.
struct BasisTable {
    double ndu[kSize][kSize] = {};
};

BasisTable basisTable(const std::vector<double>& U, int p, int span, double t) {
    BasisTable table;
    auto& ndu = table.ndu;
    double left[kSize] = {};
    double right[kSize] = {};
    ndu[0][0] = 1.0;
    for (int j = 1; j <= p; ++j) {
        left[j] = t - U[span + 1 - j];
        right[j] = U[span + j] - t;
        double saved = 0.0;
        for (int r = 0; r < j; ++r) {
            ndu[j][r] = right[r + 1] + left[j - r];
            const double temp = ndu[r][j - 1] / ndu[j][r];
            ndu[r][j] = saved + right[r + 1] * temp;
            saved = left[j - r] * temp;
        }
        ndu[j][j] = saved;
    }
    return table;
}

// Derivatives 1 to n of the r-th non-zero basis function into value[k][r], before their
// factor p! / (p - k)!. Each step reads only what the step before it wrote.
void basisDerivatives(const BasisTable& table, int p, int n, int r, BasisValues& result) {
    const auto& ndu = table.ndu;
    double a[2][kSize] = {};
    int s1 = 0;
    int s2 = 1;
    a[0][0] = 1.0;
    for (int k = 1; k <= n; ++k) {
        double derivative = 0.0;
        const int rk = r - k;
        const int pk = p - k;
        if (r >= k) {
            a[s2][0] = a[s1][0] / ndu[pk + 1][rk];
            derivative = a[s2][0] * ndu[rk][pk];
        }
        const int j1 = rk >= -1 ? 1 : -rk;
        const int j2 = r - 1 <= pk ? k - 1 : p - r;
        for (int j = j1; j <= j2; ++j) {
            a[s2][j] = (a[s1][j] - a[s1][j - 1]) / ndu[pk + 1][rk + j];
            derivative += a[s2][j] * ndu[rk + j][pk];
        }
        if (r <= pk) {
            a[s2][k] = -a[s1][k - 1] / ndu[pk + 1][r];
            derivative += a[s2][k] * ndu[r][pk];
        }
        result.value[k][r] = derivative;
        std::swap(s1, s2);
    }
}

}  // namespace

SurfaceDirection directionU(const NurbsSurface& s) { return {s.degreeU, s.numCVsU, &s.knotsU, s.closedU}; }
SurfaceDirection directionV(const NurbsSurface& s) { return {s.degreeV, s.numCVsV, &s.knotsV, s.closedV}; }

double normalisedParameter(const SurfaceDirection& d, double t) {
    const double start = d.start();
    const double end = d.end();
    if (!d.closed) return std::min(std::max(t, start), end);
    const double length = end - start;
    double offset = std::fmod(t - start, length);
    if (offset < 0.0) offset += length;
    return std::min(start + offset, end);
}

BasisValues basisFunctions(const SurfaceDirection& d, double t, int derivativeOrder) {
    const int p = d.degree;
    const int n = std::min(derivativeOrder, p);  // derivatives above the degree vanish
    BasisValues result;
    result.span = findSpan(d, t);
    const BasisTable table = basisTable(*d.knots, p, result.span, t);
    for (int j = 0; j <= p; ++j) result.value[0][j] = table.ndu[j][p];
    for (int r = 0; r <= p; ++r) basisDerivatives(table, p, n, r, result);
    double factor = p;
    for (int k = 1; k <= n; ++k) {
        for (int j = 0; j <= p; ++j) result.value[k][j] *= factor;
        factor *= p - k;
    }
    return result;
}

}  // namespace gxplatform::detail
