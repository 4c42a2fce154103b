#pragma once
#include <maya/MTypes.h>

class MMatrix;

// A homogeneous point.
class GXMAYA_API MPoint {
public:
    MPoint() = default;
    MPoint(double xx, double yy, double zz = 0.0, double ww = 1.0) : x(xx), y(yy), z(zz), w(ww) {}
    bool operator==(const MPoint& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
    bool operator!=(const MPoint& o) const { return !(*this == o); }

    // The point as a row vector times the matrix (all four components).
    MPoint operator*(const MMatrix& matrix) const;
    MPoint& operator*=(const MMatrix& matrix);
    // Distance between the cartesian forms of the two points.
    double distanceTo(const MPoint& other) const;
    // Divides x, y and z by w and sets w to 1 (a w of 0 is left as it is).
    MPoint& cartesianize();

    static const MPoint origin;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double w = 1.0;
};
