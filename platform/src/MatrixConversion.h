#pragma once
// MMatrix and Imath::M44d hold the same row-vector matrix; these copy one into the other.
#include <ImathMatrix.h>
#include <ImathVec.h>
#include <maya/MMatrix.h>
#include <maya/MPoint.h>

namespace gxplatform::detail {

inline MMatrix toMMatrix(const Imath::M44d& m) {
    MMatrix result;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) result.matrix[r][c] = m[r][c];
    return result;
}

inline Imath::M44d toM44d(const MMatrix& m) {
    Imath::M44d result;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) result[r][c] = m.matrix[r][c];
    return result;
}

// The point (w = 1) through the matrix, divided by the resulting w.
inline MPoint cartesianThrough(const Imath::V3d& p, const Imath::M44d& m) {
    Imath::V3d out{0.0, 0.0, 0.0};
    m.multVecMatrix(p, out);
    return MPoint(out.x, out.y, out.z, 1.0);
}

}  // namespace gxplatform::detail
