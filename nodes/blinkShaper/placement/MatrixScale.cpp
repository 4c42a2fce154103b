/*
 * Gives each of the first three rows the length of the matching scale component, keeping that
 * row's direction.
 */
#include "nodes/blinkShaper/placement/MatrixScale.h"

namespace blinkShaper {

Imath::M44d& setMatrixScale(Imath::M44d& matrix, const Imath::V3d& scale) {
    for (int row = 0; row < 3; ++row) {
        const Imath::V3d axis = Imath::V3d(matrix[row][0], matrix[row][1], matrix[row][2]).normalized() * scale[row];
        matrix[row][0] = axis.x;
        matrix[row][1] = axis.y;
        matrix[row][2] = axis.z;
    }
    return matrix;
}

}  // namespace blinkShaper
