// Seeds of the closest-point search: the local minima of a grid of surface samples.
#include <algorithm>

#include "platform/src/nurbs/ClosestPointSearch.h"
#include "platform/src/nurbs/RationalEvaluation.h"

namespace gxplatform::detail {

namespace {

constexpr int kMaxSamplesPerDirection = 129;
constexpr int kSamplesPerCV = 2;
constexpr std::size_t kSeedsRefined = 4;

int sampleCount(const SurfaceDirection& d) { return std::min(kSamplesPerCV * d.numCVs + 1, kMaxSamplesPerDirection); }

struct SeedGrid {
    SurfaceDirection du;
    SurfaceDirection dv;
    int nu = 0;
    int nv = 0;
    std::vector<Candidate> samples;  // nu x nv, u-major

    const Candidate* at(int i, int j) const {
        if (du.closed) i = (i + nu) % nu;
        if (dv.closed) j = (j + nv) % nv;
        if (i < 0 || i >= nu || j < 0 || j >= nv) return nullptr;
        return &samples[static_cast<std::size_t>(i) * static_cast<std::size_t>(nv) + static_cast<std::size_t>(j)];
    }
};

SeedGrid seedGrid(const NurbsSurface& s, const Imath::V3d& q) {
    SeedGrid grid{directionU(s), directionV(s), 0, 0, {}};
    grid.nu = sampleCount(grid.du);
    grid.nv = sampleCount(grid.dv);
    grid.samples.resize(static_cast<std::size_t>(grid.nu) * static_cast<std::size_t>(grid.nv));
    for (int i = 0; i < grid.nu; ++i)
        for (int j = 0; j < grid.nv; ++j) {
            Candidate& c = grid.samples[static_cast<std::size_t>(i) * static_cast<std::size_t>(grid.nv) + j];
            c.parameter = {sampleParameter(grid.du, i, grid.nu), sampleParameter(grid.dv, j, grid.nv)};
            c.point = pointAt(s, c.parameter.u, c.parameter.v);
            c.squaredDistance = (c.point - q).length2();
        }
    return grid;
}

// Whether the open border row i (a pole: every sample one point) has collapsed.
bool isCollapsedRow(const SeedGrid& grid, int i, bool alongU) {
    const int count = alongU ? grid.nv : grid.nu;
    const Candidate* first = alongU ? grid.at(i, 0) : grid.at(0, i);
    for (int k = 1; k < count; ++k) {
        const Candidate* c = alongU ? grid.at(i, k) : grid.at(k, i);
        if ((c->point - first->point).length2() > 1e-24 * (first->point.length2() + 1.0)) return false;
    }
    return true;
}

// At a pole every v is the same point, but Newton can leave the pole only along the v
// whose u-direction faces the query: take the v of the nearest sample one row inside.
void turnTowardsQueryAtPoles(const SeedGrid& grid, int i, int j, Candidate& seed) {
    if (!grid.du.closed && (i == 0 || i == grid.nu - 1) && isCollapsedRow(grid, i, true)) {
        const int inner = i == 0 ? 1 : grid.nu - 2;
        const Candidate* best = grid.at(inner, 0);
        for (int k = 1; k < grid.nv; ++k)
            if (grid.at(inner, k)->squaredDistance < best->squaredDistance) best = grid.at(inner, k);
        seed.parameter.v = best->parameter.v;
    }
    if (!grid.dv.closed && (j == 0 || j == grid.nv - 1) && isCollapsedRow(grid, j, false)) {
        const int inner = j == 0 ? 1 : grid.nv - 2;
        const Candidate* best = grid.at(0, inner);
        for (int k = 1; k < grid.nu; ++k)
            if (grid.at(k, inner)->squaredDistance < best->squaredDistance) best = grid.at(k, inner);
        seed.parameter.u = best->parameter.u;
    }
}

}  // namespace

// Grid samples that are no farther than any of their neighbours (wrapping in closed
// directions), nearest first.
std::vector<Candidate> seedCandidates(const NurbsSurface& s, const Imath::V3d& q) {
    const SeedGrid grid = seedGrid(s, q);
    std::vector<Candidate> minima;
    for (int i = 0; i < grid.nu; ++i)
        for (int j = 0; j < grid.nv; ++j) {
            const Candidate& c = *grid.at(i, j);
            bool lowest = true;
            for (int di = -1; di <= 1 && lowest; ++di)
                for (int dj = -1; dj <= 1 && lowest; ++dj)
                    if (const Candidate* n = grid.at(i + di, j + dj)) lowest = c.squaredDistance <= n->squaredDistance;
            if (!lowest) continue;
            minima.push_back(c);
            turnTowardsQueryAtPoles(grid, i, j, minima.back());
        }
    std::stable_sort(minima.begin(), minima.end(),
                     [](const Candidate& a, const Candidate& b) { return a.squaredDistance < b.squaredDistance; });
    if (minima.size() > kSeedsRefined) minima.resize(kSeedsRefined);
    return minima;
}

Imath::V3d pointAt(const NurbsSurface& s, double u, double v) {
    Imath::V3d d[3][3];
    evaluateDerivatives(s, u, v, 0, d);
    return d[0][0];
}

double sampleParameter(const SurfaceDirection& d, int index, int count) {
    // A closed direction's last sample would repeat its first.
    const int intervals = d.closed ? count : count - 1;
    return d.start() + (d.end() - d.start()) * static_cast<double>(index) / static_cast<double>(intervals);
}

}  // namespace gxplatform::detail
