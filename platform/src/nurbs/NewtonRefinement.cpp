// Newton refinement of the closest-point search: damped steps on the squared distance,
// held at open borders, turned at poles, and a polish about the point found.
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/src/nurbs/ClosestPointSearch.h"
#include "platform/src/nurbs/RationalEvaluation.h"

namespace gxplatform::detail {

namespace {

constexpr int kMaxNewtonSteps = 200;
constexpr double kDampingLimit = 1e30;    // beyond this no step can lower f any more
constexpr double kStepTolerance = 1e-14;  // of the domain length: converged

// Everything one Newton iteration needs at a parameter.
struct NewtonState {
    Candidate at;
    double g[2] = {0.0, 0.0};                   // gradient of f
    double h[2][2] = {{0.0, 0.0}, {0.0, 0.0}};  // Hessian of f
    double gaussDiagonal[2] = {0.0, 0.0};       // |Su|^2, |Sv|^2: the damping's scale
    bool free[2] = {true, true};                // false: held at an open border
    // The distance vector's tangential components (gradient over |Su|, |Sv|) in the free
    // directions. Near a pole f changes below its own rounding while this still shrinks,
    // so it decides between steps that f cannot tell apart.
    double tangentialResidual = 0.0;
};

// A direction held at an open border while the descent pushes it outwards takes no step.
void holdAtBorders(const SurfaceDirection dirs[2], NewtonState& n) {
    const double x[2] = {n.at.parameter.u, n.at.parameter.v};
    for (int k = 0; k < 2; ++k) {
        n.free[k] = true;
        if (dirs[k].closed) continue;
        if ((x[k] <= dirs[k].start() && n.g[k] > 0.0) || (x[k] >= dirs[k].end() && n.g[k] < 0.0)) n.free[k] = false;
    }
}

NewtonState newtonState(const NurbsSurface& s, const SurfaceDirection dirs[2], SurfaceParameter x,
                        const Imath::V3d& q) {
    Imath::V3d d[3][3];
    evaluateDerivatives(s, x.u, x.v, 2, d);
    const Imath::V3d r = d[0][0] - q;
    NewtonState n;
    n.at = {x, d[0][0], r.length2()};
    n.g[0] = d[1][0].dot(r);
    n.g[1] = d[0][1].dot(r);
    n.h[0][0] = d[1][0].dot(d[1][0]) + d[2][0].dot(r);
    n.h[0][1] = n.h[1][0] = d[1][0].dot(d[0][1]) + d[1][1].dot(r);
    n.h[1][1] = d[0][1].dot(d[0][1]) + d[0][2].dot(r);
    n.gaussDiagonal[0] = d[1][0].length2();
    n.gaussDiagonal[1] = d[0][1].length2();
    holdAtBorders(dirs, n);
    double sum = 0.0;
    for (int k = 0; k < 2; ++k)
        if (n.free[k] && n.gaussDiagonal[k] > 0.0) sum += n.g[k] * n.g[k] / n.gaussDiagonal[k];
    n.tangentialResidual = std::sqrt(sum);
    return n;
}

// Solves (H + damping * diag) step = -g over the free directions; false when that
// matrix is not positive definite.
bool dampedStep(const NewtonState& n, double damping, double step[2]) {
    const double tiny = 1e-12 * (n.gaussDiagonal[0] + n.gaussDiagonal[1]) + 1e-300;
    double a[2][2];
    double b[2];
    for (int k = 0; k < 2; ++k) {
        for (int l = 0; l < 2; ++l) a[k][l] = (n.free[k] && n.free[l]) ? n.h[k][l] : 0.0;
        a[k][k] = n.free[k] ? a[k][k] + damping * (n.gaussDiagonal[k] + tiny) : 1.0;
        b[k] = n.free[k] ? -n.g[k] : 0.0;
    }
    const double det = a[0][0] * a[1][1] - a[0][1] * a[1][0];
    if (!(a[0][0] > 0.0) || !(a[1][1] > 0.0) || !(det > 0.0)) return false;
    step[0] = (b[0] * a[1][1] - a[0][1] * b[1]) / det;
    step[1] = (a[0][0] * b[1] - a[1][0] * b[0]) / det;
    return std::isfinite(step[0]) && std::isfinite(step[1]);
}

// Lower f, or an f equal up to its rounding with a smaller tangential residual.
bool isBetter(const NewtonState& next, const NewtonState& current, const Imath::V3d& q) {
    const double rounding = 8.0 * std::numeric_limits<double>::epsilon() * (current.at.point.length2() + q.length2());
    if (next.at.squaredDistance < current.at.squaredDistance - rounding) return true;
    return next.at.squaredDistance <= current.at.squaredDistance + rounding &&
           next.tangentialResidual < current.tangentialResidual;
}

constexpr int kPoleTurnSamples = 64;

// At a pole (a direction held at its border where the other direction's derivative has
// vanished) every parameter along the pole is the same point: turn to the one whose
// held direction leads inwards most steeply. False when none does.
bool turnAtPole(const NurbsSurface& s, const SurfaceDirection dirs[2], const Imath::V3d& q, NewtonState& n) {
    for (int held = 0; held < 2; ++held) {
        const int other = 1 - held;
        if (n.free[held] || !(n.gaussDiagonal[other] <= 1e-20 * n.gaussDiagonal[held])) continue;
        const double x[2] = {n.at.parameter.u, n.at.parameter.v};
        const double inward = x[held] <= dirs[held].start() ? 1.0 : -1.0;  // sign of an inward step
        NewtonState best = n;
        for (int k = 0; k < kPoleTurnSamples; ++k) {
            double y[2] = {x[0], x[1]};
            y[other] = sampleParameter(dirs[other], k, kPoleTurnSamples);
            const NewtonState turned = newtonState(s, dirs, {y[0], y[1]}, q);
            if (turned.g[held] * inward < best.g[held] * inward) best = turned;
        }
        if (best.free[held]) {
            n = best;
            return true;
        }
    }
    return false;
}

}  // namespace

Candidate refine(const NurbsSurface& s, const Imath::V3d& q, const Candidate& seed) {
    const SurfaceDirection dirs[2] = {directionU(s), directionV(s)};
    NewtonState current = newtonState(s, dirs, seed.parameter, q);
    double damping = 0.0;
    for (int iteration = 0; iteration < kMaxNewtonSteps && current.at.squaredDistance > 0.0; ++iteration) {
        if (turnAtPole(s, dirs, q, current)) damping = 0.0;
        double step[2] = {0.0, 0.0};
        if (!dampedStep(current, damping, step)) {
            damping = std::max(damping * 4.0, 1e-9);
            if (damping > kDampingLimit) break;
            continue;
        }
        const bool tinyStep = std::abs(step[0]) <= kStepTolerance * (dirs[0].end() - dirs[0].start()) &&
                              std::abs(step[1]) <= kStepTolerance * (dirs[1].end() - dirs[1].start());
        const SurfaceParameter x = current.at.parameter;
        const NewtonState next = newtonState(s, dirs, normalisedParameter(s, {x.u + step[0], x.v + step[1]}), q);
        if (isBetter(next, current, q)) {
            current = next;
            damping *= 0.25;
            if (tinyStep) break;
        } else {
            damping = std::max(damping * 4.0, 1e-9);
            if (tinyStep || damping > kDampingLimit) break;
        }
    }
    return current.at;
}

// Derivatives carry rounding in proportion to the coordinates' size, which near a pole
// swamps the small v-derivative. Moving the origin to the point found makes that
// rounding as small as the distance still to go; a second search from there settles v.
Candidate polished(const NurbsSurface& s, const Imath::V3d& q, const Candidate& found) {
    NurbsSurface shifted = s;
    for (Imath::V3d& cv : shifted.cvs) cv -= found.point;
    const Candidate local = refine(shifted, q - found.point, found);
    Candidate result;
    result.parameter = local.parameter;
    result.point = pointAt(s, local.parameter.u, local.parameter.v);
    result.squaredDistance = (result.point - q).length2();
    return result;
}

}  // namespace gxplatform::detail
