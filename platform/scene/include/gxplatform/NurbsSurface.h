#pragma once
// A NURBS surface as a plain record: a rational tensor-product B-spline surface of any
// degree in u and v, and the numeric rules that every query on it follows.
//
// Numeric rules
// - Degrees are 1 to 7 in each direction.
// - Knots are in the full form: numCVs + degree + 1 non-decreasing values per direction
//   (the sphere's u knots are [0,0,0,1,1,2,2,2]). The parameter domain of a direction is
//   [knot[degree], knot[numCVs]].
// - An open direction clamps a parameter into its domain; a closed (or periodic)
//   direction wraps it, modulo the domain length. A closed direction's first and last
//   CVs coincide (clamped knots) or its knots overlap (periodic form): either way the
//   record is evaluated as given and only the parameter wraps.
// - Points are the rational sum  sum(N_i(u) N_j(v) w_ij P_ij) / sum(N_i(u) N_j(v) w_ij),
//   computed in double. Weights are positive; an empty weight list means all 1.
// - A query that fails (an invalid record, a parameter or point that is not finite)
//   leaves its output untouched and says so in its result.
// - Closest points are searched from a seed grid (several samples per knot span) by
//   Newton steps on the squared distance with the surface's first and second
//   derivatives, damped where the Hessian is not positive (poles), clamped at open
//   borders and wrapped across seams. They are accurate to about 1e-12 of the surface's
//   size away from poles, and to better than 1e-9 of the radius on a sphere everywhere.
#include <ImathVec.h>
#include <maya/MTypes.h>

#include <string>
#include <vector>

namespace gxplatform {

// Maya's highest NURBS degree.
constexpr int kMaxNurbsDegree = 7;

struct NurbsSurface {
    int degreeU = 1;
    int degreeV = 1;
    int numCVsU = 0;
    int numCVsV = 0;
    std::vector<double> knotsU;  // numCVsU + degreeU + 1 values
    std::vector<double> knotsV;  // numCVsV + degreeV + 1 values
    // CV(i, j) is cvs[i * numCVsV + j]: i runs along u, j along v.
    std::vector<Imath::V3d> cvs;
    std::vector<double> weights;  // indexed like cvs; empty: every weight 1
    bool closedU = false;
    bool closedV = false;
};

// What is wrong with the record ("knotsU: 7 values, 8 expected", ...); empty when it can
// be evaluated.
GXMAYA_API std::string surfaceProblem(const NurbsSurface& surface);

}  // namespace gxplatform
