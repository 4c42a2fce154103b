#pragma once
// The eyeball sphere as a NURBS surface that anyone can rebuild from this description.
//
// Radius R about the origin, axis Y, rational quadratic in both directions.
// u runs pole to pole over [0, 2]: knots [0,0,0,1,1,2,2,2], profile CVs (rho, y) with
// weights (0,-R) 1, (R,-R) sqrt(1/2), (R,0) 1, (R,R) sqrt(1/2), (0,R) 1: u = 0 is the
// south pole (-Y), u = 1 the equator, u = 2 the north pole.
// v runs around the axis over [0, 4], closed: knots [0,0,0,1,1,2,2,3,3,4,4,4], direction
// CVs (dx, dz) with weights (0,-1) 1, (1,-1) sqrt(1/2), (1,0) 1, (1,1) sqrt(1/2), (0,1) 1,
// (-1,1) sqrt(1/2), (-1,0) 1, (-1,-1) sqrt(1/2), (0,-1) 1: v = 0 is at -Z (the seam, at
// the back), v = 1 at +X, v = 2 at +Z (the eye's front), v = 3 at -X.
// CV(i, j) = (rho_i dx_j, y_i, rho_i dz_j) with weight w_i w_j.
#include <gxplatform/NurbsSurface.h>

namespace gxplatform {

GXMAYA_API NurbsSurface sphereSurface(double radius);

}  // namespace gxplatform
