#pragma once
// The closest-point search behind closestPointOnSurface, in its three steps: seeds from
// a grid of samples, Newton refinement of each, and a last polish of the best. Private
// to the stand-in; every function takes a valid record and a finite query point.
#include <gxplatform/NurbsEvaluation.h>

#include <vector>

#include "platform/src/nurbs/BasisFunctions.h"

namespace gxplatform::detail {

struct Candidate {
    SurfaceParameter parameter;
    Imath::V3d point{0.0, 0.0, 0.0};
    double squaredDistance = 0.0;
};

Imath::V3d pointAt(const NurbsSurface& surface, double u, double v);

// Sample `index` of `count` spread evenly over the direction's domain.
double sampleParameter(const SurfaceDirection& direction, int index, int count);

// The nearest few local minima of a sample grid, nearest first; never empty.
std::vector<Candidate> seedCandidates(const NurbsSurface& surface, const Imath::V3d& query);

// Damped Newton steps on f(u, v) = |S(u, v) - q|^2 / 2 from the seed's parameter.
Candidate refine(const NurbsSurface& surface, const Imath::V3d& query, const Candidate& seed);

// `found` refined again about itself as origin, where rounding is smallest.
Candidate polished(const NurbsSurface& surface, const Imath::V3d& query, const Candidate& found);

}  // namespace gxplatform::detail
