#pragma once
// The eye's NURBS sphere behind the deform stages' EyeSphere: points in world space.
#include <maya/MFnNurbsSurface.h>
#include <maya/MPoint.h>

#include "nodes/blinkShaper/placement/EyeSphere.h"

namespace blinkShaper {

class NurbsEyeSphere : public EyeSphere {
public:
    explicit NurbsEyeSphere(const MFnNurbsSurface& surface) : surface_(surface) {}

    // The evaluation's status is not looked at: a failed one leaves `point` as it was.
    void pointAtParam(double u, double v, Imath::V3d& point) const override {
        MPoint evaluated(point.x, point.y, point.z, 1.0);
        surface_.getPointAtParam(u, v, evaluated, MSpace::kWorld);
        point = Imath::V3d(evaluated.x, evaluated.y, evaluated.z);
    }

private:
    const MFnNurbsSurface& surface_;
};

}  // namespace blinkShaper
