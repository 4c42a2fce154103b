/*
 * Implements a 4x4 double matrix and a homogeneous point using row vectors: a point multiplies on
 * the left, as p * M, so a translation sits in row 3. Products, inverse, transpose and determinant
 * copy the matrix into an Imath::M44d, let Imath compute, and copy the result back, which works
 * because both use the same row-major layout. Equality is exact, since operator== is isEquivalent
 * with zero tolerance. Points keep their w, and distanceTo and cartesianize divide by it only when
 * it is nonzero.
 */
#include <maya/MMatrix.h>
#include <maya/MPoint.h>

#include <cmath>

#include "platform/src/MatrixConversion.h"

using gxplatform::detail::toM44d;
using gxplatform::detail::toMMatrix;

// The default constructor fills in the identity, so this static needs no further setup.
const MMatrix MMatrix::identity;
const MPoint MPoint::origin;

MMatrix::MMatrix() {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) matrix[r][c] = r == c ? 1.0 : 0.0;
}

// Copies element by element, so m must point at a full 4x4 array.
MMatrix::MMatrix(const double m[4][4]) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) matrix[r][c] = m[r][c];
}

MMatrix MMatrix::operator*(const MMatrix& right) const { return toMMatrix(toM44d(*this) * toM44d(right)); }

MMatrix& MMatrix::operator*=(const MMatrix& right) { return *this = *this * right; }

// With zero tolerance this is exact equality, and because the test is a negated <=, any NaN
// element makes a matrix unequal even to itself.
bool MMatrix::operator==(const MMatrix& other) const { return isEquivalent(other, 0.0); }

bool MMatrix::isEquivalent(const MMatrix& other, double tolerance) const {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (!(std::abs(matrix[r][c] - other.matrix[r][c]) <= tolerance)) return false;
    return true;
}

// Gauss-Jordan inversion is done by Imath on the converted copy.
MMatrix MMatrix::inverse() const { return toMMatrix(toM44d(*this).gjInverse()); }

MMatrix MMatrix::transpose() const { return toMMatrix(toM44d(*this).transposed()); }

double MMatrix::det4x4() const { return toM44d(*this).determinant(); }

// Row vector times matrix. Example: with row 3 set to (5, 6, 7, 1) and the rest identity, the
// point (1, 2, 3, 1) becomes (6, 8, 10, 1).
MPoint MPoint::operator*(const MMatrix& m) const {
    const double(*a)[4] = m.matrix;
    return MPoint(
        x * a[0][0] + y * a[1][0] + z * a[2][0] + w * a[3][0], x * a[0][1] + y * a[1][1] + z * a[2][1] + w * a[3][1],
        x * a[0][2] + y * a[1][2] + z * a[2][2] + w * a[3][2], x * a[0][3] + y * a[1][3] + z * a[2][3] + w * a[3][3]);
}

MPoint& MPoint::operator*=(const MMatrix& m) { return *this = *this * m; }

// Works on copies so that neither point changes, and cartesianizes both so that different w values
// still compare in 3D. Example: (2, 0, 0, 2) and (0, 0, 0, 1) are 1 apart.
double MPoint::distanceTo(const MPoint& other) const {
    MPoint a = *this;
    MPoint b = other;
    a.cartesianize();
    b.cartesianize();
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

MPoint& MPoint::cartesianize() {
    // A w of 0 is left as it is, with no division.
    if (w != 0.0) {
        x /= w;
        y /= w;
        z /= w;
        w = 1.0;
    }
    return *this;
}
