#pragma once
// The closest point of a NURBS surface to a point (rules in NurbsSurface.h).
#include <gxplatform/NurbsEvaluation.h>

namespace gxplatform {

struct ClosestPoint {
    SurfaceParameter parameter;  // normalised: inside the domain
    Imath::V3d point{0.0, 0.0, 0.0};
    double distance = 0.0;
};

// Returns false, and leaves `result` untouched, for an invalid record or a query point
// that is not finite. The surface is the whole record: the search needs no set-up.
GXMAYA_API bool closestPointOnSurface(const NurbsSurface& surface, const Imath::V3d& query, ClosestPoint& result);

}  // namespace gxplatform
