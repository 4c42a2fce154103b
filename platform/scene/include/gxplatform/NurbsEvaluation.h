#pragma once
// Points and derivatives of a NURBS surface (rules in NurbsSurface.h).
#include <gxplatform/NurbsSurface.h>

namespace gxplatform {

struct SurfaceParameter {
    double u = 0.0;
    double v = 0.0;
};

// The surface point and its partial derivatives up to second order at one parameter.
struct SurfaceDerivatives {
    Imath::V3d point{0.0, 0.0, 0.0};
    Imath::V3d du{0.0, 0.0, 0.0};
    Imath::V3d dv{0.0, 0.0, 0.0};
    Imath::V3d duu{0.0, 0.0, 0.0};
    Imath::V3d duv{0.0, 0.0, 0.0};
    Imath::V3d dvv{0.0, 0.0, 0.0};
};

// (u, v) clamped into the domain in open directions, wrapped in closed ones. The record
// must be valid (surfaceProblem empty) and the parameter finite.
GXMAYA_API SurfaceParameter normalisedParameter(const NurbsSurface& surface, SurfaceParameter parameter);

// The point at (u, v), after normalisedParameter. Returns false, and leaves `point`
// untouched, for an invalid record or a parameter that is not finite.
GXMAYA_API bool evaluateSurface(const NurbsSurface& surface, double u, double v, Imath::V3d& point);

// The point and derivatives at (u, v), after normalisedParameter; false as above.
GXMAYA_API bool surfaceDerivatives(const NurbsSurface& surface, double u, double v, SurfaceDerivatives& result);

}  // namespace gxplatform
