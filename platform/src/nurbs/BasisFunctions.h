#pragma once
// B-spline basis functions and their derivatives along one direction of a surface.
// Private to the stand-in.
#include <gxplatform/NurbsSurface.h>

#include <vector>

namespace gxplatform::detail {

struct SurfaceDirection {
    int degree = 1;
    int numCVs = 0;
    const std::vector<double>* knots = nullptr;
    bool closed = false;

    double start() const { return (*knots)[degree]; }
    double end() const { return (*knots)[numCVs]; }
};

SurfaceDirection directionU(const NurbsSurface& surface);
SurfaceDirection directionV(const NurbsSurface& surface);

// The parameter clamped into the domain (open) or wrapped into it (closed).
double normalisedParameter(const SurfaceDirection& direction, double t);

// The non-zero basis functions at t (already normalised) and their first and second
// derivatives: value[k][r] is the k-th derivative of N_(span - degree + r).
struct BasisValues {
    int span = 0;
    double value[3][kMaxNurbsDegree + 1] = {};
};

BasisValues basisFunctions(const SurfaceDirection& direction, double t, int derivativeOrder);

}  // namespace gxplatform::detail
