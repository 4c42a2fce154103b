/*
 * Builds a sphere of the given radius, centred at the origin, as a rational biquadratic surface.
 * The U direction traces a half-circle profile from the pole at -r to the pole at r along y. The
 * closed V direction sweeps a full circle in the xz plane. Each control point and weight is the
 * product of one profile entry and one direction entry.
 */
#include <gxplatform/SphereSurface.h>

#include <cmath>

namespace gxplatform {

namespace {

struct ProfileCV {
    double a;  // rho (profile) or dx (direction)
    double b;  // y (profile) or dz (direction)
    double weight;
};

}  // namespace

NurbsSurface sphereSurface(double radius) {
    const double r = radius;
    const double diagonal = std::sqrt(0.5);
    // A weight of sqrt(0.5) on each corner point makes every quadratic segment an exact quarter
    // circle.
    const ProfileCV profile[] = {{0, -r, 1}, {r, -r, diagonal}, {r, 0, 1}, {r, r, diagonal}, {0, r, 1}};
    const ProfileCV direction[] = {{0, -1, 1},       {1, -1, diagonal},  {1, 0, 1},
                                   {1, 1, diagonal}, {0, 1, 1},          {-1, 1, diagonal},
                                   {-1, 0, 1},       {-1, -1, diagonal}, {0, -1, 1}};
    NurbsSurface s;
    s.degreeU = 2;
    s.degreeV = 2;
    s.numCVsU = 5;
    s.numCVsV = 9;
    s.knotsU = {0, 0, 0, 1, 1, 2, 2, 2};
    s.knotsV = {0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4};
    s.closedV = true;
    for (const ProfileCV& p : profile)
        for (const ProfileCV& d : direction) {
            // Profile rows are the outer loop and direction columns the inner loop, which gives
            // the V-fastest storage that evaluation indexes. The profile rows with rho 0 repeat
            // the same pole point nine times.
            s.cvs.push_back(Imath::V3d{p.a * d.a, p.b, p.a * d.b});
            s.weights.push_back(p.weight * d.weight);
        }
    return s;
}

}  // namespace gxplatform
