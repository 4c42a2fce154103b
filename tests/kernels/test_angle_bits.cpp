// angleBetween of every build to the bit: the cosine rounded to float, the float arc sine
// polynomial by Horner's rule, and the last subtraction in float (scalar form) or in
// double (lane form). The rows are chosen so that a correctly rounded arc cosine gives
// other bits than the polynomial, so a kernel that called acos would fail them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/kernels/VectorKernelBuilds.h"

namespace {

// The polynomial of the single-precision arc sine, highest power first.
constexpr float kP[] = {0.0023892683f, -0.012897425f, 0.03050233f,  -0.04250775f, 0.04149298f, -0.035882406f,
                        0.037269376f,  -0.051460937f, 0.089116774f, -0.21460502f, 1.5707964f};

// The arc sine of the float cosine of a and b, as the formula gives it.
float formulaAsin(const KernelPoint& a, const KernelPoint& b) {
    const double h = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z) * std::sqrt(b.x * b.x + b.y * b.y + b.z * b.z);
    const float c = float((a.x * b.x + a.y * b.y + a.z * b.z) / h);
    const float x = std::fabs(c);
    float p = kP[0];
    for (int k = 1; k < 11; ++k) p = p * x + kP[k];
    const float magnitude = std::fmax(0.0f, 1.5707964f - std::sqrt(1.0f - x) * p);
    return c < 0.0f ? -magnitude : magnitude;
}

float formulaScalar(const KernelPoint& a, const KernelPoint& b) { return 1.5707964f - formulaAsin(a, b); }

float formulaLane(const KernelPoint& a, const KernelPoint& b) {
    return float(1.5707963705062866 - double(formulaAsin(a, b)));
}

struct Row {
    const char* name;
    KernelPoint a;
    KernelPoint b;
};

const Row kRows[] = {
    {"acute, 3D", {1.0, 2.0, 3.0}, {2.0, 1.0, 0.5}},
    {"near a right angle", {1.0, 0.001, 0.0}, {0.0, 1.0, 0.3}},
    {"obtuse", {1.0, 2.0, 3.0}, {-4.0, 0.5, 2.0}},
    {"nearly opposite", {0.3, -1.7, 2.9}, {-0.31, 1.69, -2.9}},
    {"small angle", {1.0, 0.0, 0.0}, {1.0, 0.02, 0.0}},
    {"unequal lengths", {120.0, -7.5, 33.0}, {0.004, 0.0021, -0.0007}},
    {"cosine 0.5", {1.0, 0.0, 0.0}, {0.5, 0.8660254037844386, 0.0}},
    {"cosine -0.75", {1.0, 0.0, 0.0}, {-0.75, 0.6614378277661477, 0.0}},
};

}  // namespace

using AngleBetweenBits = VectorKernelTest;

TEST_P(AngleBetweenBits, FollowTheFloatPolynomialInBothForms) {
    const int n = lanes();
    const LaneMask all(0xff, n);
    int rowsApartFromAcos = 0;
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        std::vector<double> a(3 * n), b(3 * n);
        for (int lane = 0; lane < n; ++lane) {
            a[lane] = row.a.x, a[n + lane] = row.a.y, a[2 * n + lane] = row.a.z;
            b[lane] = row.b.x, b[n + lane] = row.b.y, b[2 * n + lane] = row.b.z;
        }
        std::vector<float> angles(n, -1.0f);
        build().angleBetweenLanes(a.data(), b.data(), angles.data(), all.data());
        EXPECT_EQ(build().angleBetween(row.a, row.b, all.data()), formulaScalar(row.a, row.b));
        for (int lane = 0; lane < n; ++lane) EXPECT_EQ(angles[lane], formulaLane(row.a, row.b)) << "lane " << lane;

        const double cosine = (row.a.x * row.b.x + row.a.y * row.b.y + row.a.z * row.b.z) /
                              (std::sqrt(row.a.x * row.a.x + row.a.y * row.a.y + row.a.z * row.a.z) *
                               std::sqrt(row.b.x * row.b.x + row.b.y * row.b.y + row.b.z * row.b.z));
        if (formulaScalar(row.a, row.b) != float(std::acos(cosine))) ++rowsApartFromAcos;
    }
    EXPECT_GE(rowsApartFromAcos, 3) << "the rows cannot tell the polynomial from a correctly rounded arc cosine";
}

GX_INSTANTIATE_FOR_EVERY_BUILD(AngleBetweenBits);
