#pragma once
#include <maya/MPoint.h>
#include <maya/MTypes.h>

// The result of a closest-point query on a NURBS surface (MNurbsIntersector).
class GXMAYA_API MPointOnNurbs {
public:
    MPointOnNurbs() = default;

    // The closest point, in the surface's object space.
    MPoint& getPoint() { return point_; }
    const MPoint& getPoint() const { return point_; }
    // Its surface parameters: u in x, v in y (z 0, w 1).
    MPoint getUV() const { return MPoint(u_, v_, 0.0, 1.0); }
    void getUV(double& u, double& v) const {
        u = u_;
        v = v_;
    }

private:
    friend class MNurbsIntersector;

    MPoint point_;
    double u_ = 0.0;
    double v_ = 0.0;
};
