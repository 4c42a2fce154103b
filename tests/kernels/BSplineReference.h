#pragma once
// Independent B-spline references in double, written from the textbook definitions rather
// than from the kernels' algorithm: the Cox-de Boor recursion for the basis and de Boor's
// corner cutting for the point.
#include <cstdint>
#include <vector>

#include "kernels/blinkShaper/KernelPoint.h"

namespace reference {

using kernels::blinkShaper::KernelPoint;

// The span of u among n control points of degree p: the last k in p .. n - 1 with
// knots[k] <= u, or p when there is none.
inline std::uint32_t span(const std::vector<float>& knots, std::uint32_t degree, std::uint32_t pointCount, double u) {
    std::uint32_t found = degree;
    for (std::uint32_t k = degree; k < pointCount; ++k) {
        if (double(knots[k]) <= u) found = k;
    }
    return found;
}

// N(i, p) of the polynomial piece on span s at u, by Cox-de Boor, with N(i, 0) = 1 for
// i = s and 0 otherwise, so it holds outside [knots[s], knots[s + 1]) too; 0/0 counts as 0.
inline double basis(const std::vector<float>& knots, std::uint32_t i, std::uint32_t degree, std::uint32_t s, double u) {
    if (degree == 0) return i == s ? 1.0 : 0.0;
    const double ti = knots[i], tip = knots[i + degree], ti1 = knots[i + 1], tip1 = knots[i + degree + 1];
    double value = 0.0;
    if (tip != ti) value += (u - ti) / (tip - ti) * basis(knots, i, degree - 1, s, u);
    if (tip1 != ti1) value += (tip1 - u) / (tip1 - ti1) * basis(knots, i + 1, degree - 1, s, u);
    return value;
}

// de Boor's algorithm on span s.
inline KernelPoint curvePoint(const std::vector<KernelPoint>& points, const std::vector<float>& knots,
                              std::uint32_t degree, std::uint32_t s, double u) {
    std::vector<KernelPoint> d(points.begin() + (s - degree), points.begin() + (s + 1));
    for (std::uint32_t r = 1; r <= degree; ++r) {
        for (std::uint32_t j = degree; j >= r; --j) {
            const double low = knots[j + s - degree], high = knots[j + 1 + s - r];
            const double alpha = (u - low) / (high - low);
            d[j].x = (1.0 - alpha) * d[j - 1].x + alpha * d[j].x;
            d[j].y = (1.0 - alpha) * d[j - 1].y + alpha * d[j].y;
            d[j].z = (1.0 - alpha) * d[j - 1].z + alpha * d[j].z;
        }
    }
    return d[degree];
}

}  // namespace reference
