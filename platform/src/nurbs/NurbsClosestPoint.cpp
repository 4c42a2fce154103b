// The closest point of a surface to a point: the best local minima of a seed grid, each
// refined by Newton steps, the nearest result polished.
#include <gxplatform/NurbsClosestPoint.h>

#include <cmath>

#include "platform/src/nurbs/ClosestPointSearch.h"

namespace gxplatform {

bool closestPointOnSurface(const NurbsSurface& s, const Imath::V3d& q, ClosestPoint& result) {
    if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) || !surfaceProblem(s).empty()) return false;
    const std::vector<detail::Candidate> seeds = detail::seedCandidates(s, q);
    if (seeds.empty()) return false;
    detail::Candidate best = seeds.front();
    for (const detail::Candidate& seed : seeds) {
        const detail::Candidate refined = detail::refine(s, q, seed);
        if (refined.squaredDistance < best.squaredDistance) best = refined;
    }
    best = detail::polished(s, q, best);
    result.parameter = best.parameter;
    result.point = best.point;
    result.distance = std::sqrt(best.squaredDistance);
    return true;
}

}  // namespace gxplatform
