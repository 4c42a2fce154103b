#pragma once
#include <maya/MTypes.h>

// A 4x4 double matrix in Maya's row-vector convention: a point is a row vector
// multiplied on the left, so the translation sits in the fourth row.
class GXMAYA_API MMatrix {
public:
    // The identity.
    MMatrix();
    explicit MMatrix(const double m[4][4]);

    double operator()(unsigned int row, unsigned int col) const { return matrix[row][col]; }
    double& operator()(unsigned int row, unsigned int col) { return matrix[row][col]; }
    const double* operator[](unsigned int row) const { return matrix[row]; }
    double* operator[](unsigned int row) { return matrix[row]; }

    MMatrix operator*(const MMatrix& right) const;
    MMatrix& operator*=(const MMatrix& right);
    bool operator==(const MMatrix& other) const;
    bool operator!=(const MMatrix& other) const { return !(*this == other); }
    bool isEquivalent(const MMatrix& other, double tolerance = 1.0e-10) const;

    // A singular matrix has no inverse: the identity is returned for it.
    MMatrix inverse() const;
    MMatrix transpose() const;
    double det4x4() const;

    static const MMatrix identity;

    double matrix[4][4];
};
