#pragma once
// The eyeball surface as the deform stages see it: a world-space point at a (u, v)
// parameter pair. Like MFnNurbsSurface::getPointAtParam, a failed evaluation leaves
// `point` as it was, so a point reused by two evaluations may carry the first one's
// value into the second.
#include <ImathVec.h>

namespace blinkShaper {

class EyeSphere {
public:
    virtual ~EyeSphere() = default;
    virtual void pointAtParam(double u, double v, Imath::V3d& point) const = 0;
};

}  // namespace blinkShaper
