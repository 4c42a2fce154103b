#pragma once
// A point on the eyeball: where the lid columns and the corners put a vertex for a key's
// sphere (u, v) and its distance from the eye centre.
#include <ImathVec.h>

#include "nodes/blinkShaper/placement/EyeSphere.h"

namespace blinkShaper {

// The eye being placed: its sphere and its centre.
struct EyePlacement {
    const EyeSphere& sphere;
    Imath::V3d centre;  // the rig's centerEye, world space
};

// The sphere point at (u, v) pushed out from the centre to `distance`: E + the unit
// direction from E to the sphere point x distance (E itself when the two coincide).
// `point` is the evaluation's reused point.
Imath::V3d pointOnEyeball(const EyePlacement& eye, const Imath::V2f& uv, float distance, Imath::V3d& point);

}  // namespace blinkShaper
