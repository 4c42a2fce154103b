"""4x4 transformation matrices as Maya writes them: row-major lists of lists, row vectors, translation in row 3.

A transform's local matrix is scale * rotate * translate, the rotation in the order x, y, z
(Rx * Ry * Rz) from angles in degrees; no pivots, no shear.
"""
import math


def identity():
    return [[1.0 if row == column else 0.0 for column in range(4)] for row in range(4)]


def multiply(left, right):
    return [[sum(left[row][k] * right[k][column] for k in range(4)) for column in range(4)] for row in range(4)]


def _rotation(degrees):
    x, y, z = [math.radians(angle) for angle in degrees]
    rx = [[1, 0, 0, 0], [0, math.cos(x), math.sin(x), 0], [0, -math.sin(x), math.cos(x), 0], [0, 0, 0, 1]]
    ry = [[math.cos(y), 0, -math.sin(y), 0], [0, 1, 0, 0], [math.sin(y), 0, math.cos(y), 0], [0, 0, 0, 1]]
    rz = [[math.cos(z), math.sin(z), 0, 0], [-math.sin(z), math.cos(z), 0, 0], [0, 0, 1, 0], [0, 0, 0, 1]]
    return multiply(multiply(rx, ry), rz)


def compose(translate, rotate, scale):
    scaling = identity()
    for axis in range(3):
        scaling[axis][axis] = float(scale[axis])
    matrix = multiply(scaling, _rotation(rotate))
    matrix[3][0:3] = [float(value) for value in translate]
    return matrix


def decompose(matrix):
    """The translate, rotate (degrees) and scale that compose() turns back into `matrix`."""
    scale = [math.sqrt(sum(matrix[axis][k] ** 2 for k in range(3))) for axis in range(3)]
    rows = [[matrix[axis][k] / scale[axis] for k in range(3)] for axis in range(3)]
    y = math.atan2(-rows[0][2], math.sqrt(rows[0][0] ** 2 + rows[0][1] ** 2))
    z = math.atan2(rows[0][1], rows[0][0])
    x = math.atan2(rows[1][2], rows[2][2])
    return list(matrix[3][0:3]), [math.degrees(angle) for angle in (x, y, z)], scale


def inverse(matrix):
    """The inverse of an affine matrix (last column 0, 0, 0, 1)."""
    m = matrix
    cofactors = [[m[(r + 1) % 3][(c + 1) % 3] * m[(r + 2) % 3][(c + 2) % 3]
                  - m[(r + 1) % 3][(c + 2) % 3] * m[(r + 2) % 3][(c + 1) % 3] for c in range(3)] for r in range(3)]
    determinant = sum(m[0][c] * cofactors[0][c] for c in range(3))
    result = identity()
    for r in range(3):
        for c in range(3):
            result[r][c] = cofactors[c][r] / determinant
    for c in range(3):
        result[3][c] = -sum(m[3][k] * result[k][c] for k in range(3))
    return result


def transformPoint(point, matrix):
    return [sum(point[k] * matrix[k][c] for k in range(3)) + matrix[3][c] for c in range(3)]
