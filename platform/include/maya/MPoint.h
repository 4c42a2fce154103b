#pragma once
#include <maya/MTypes.h>

// A homogeneous point.
class GXMAYA_API MPoint {
public:
    MPoint() = default;
    MPoint(double xx, double yy, double zz = 0.0, double ww = 1.0) : x(xx), y(yy), z(zz), w(ww) {}
    bool operator==(const MPoint& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double w = 1.0;
};
