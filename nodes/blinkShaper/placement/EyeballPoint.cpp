/*
 * Evaluates the sphere at the key's (u, v), then rescales the centre-to-point direction to the
 * key's distance.
 */
#include "nodes/blinkShaper/placement/EyeballPoint.h"

namespace blinkShaper {

Imath::V3d pointOnEyeball(const EyePlacement& eye, const Imath::V2f& uv, float distance, Imath::V3d& point) {
    eye.sphere.pointAtParam(static_cast<double>(uv.x), static_cast<double>(uv.y), point);
    return eye.centre + (point - eye.centre).normalized() * static_cast<double>(distance);
}

}  // namespace blinkShaper
