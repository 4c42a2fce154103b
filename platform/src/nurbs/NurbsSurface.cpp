/*
 * Validates a NURBS surface record and returns a message for the first problem it finds, or an
 * empty string if it finds none. The degree and control-point count of U and then V are checked
 * first. After that come the knot vectors of U and V, and finally the control points and weights.
 * Later checks index knot vectors by degree and control-point count, so they only run once the
 * earlier checks have passed.
 */
#include <gxplatform/NurbsSurface.h>

#include <cmath>
#include <cstdint>

namespace gxplatform {

namespace {

std::string knotProblem(const char* name, const std::vector<double>& knots, int numCVs, int degree) {
    // A knot vector needs numCVs + degree + 1 values. For example, degree 2 with 5 control points
    // needs 8 knots.
    const std::size_t expected = static_cast<std::size_t>(numCVs) + static_cast<std::size_t>(degree) + 1;
    if (knots.size() != expected)
        return std::string(name) + ": " + std::to_string(knots.size()) + " values, " + std::to_string(expected) +
               " expected";
    for (std::size_t i = 0; i < knots.size(); ++i) {
        if (!std::isfinite(knots[i])) return std::string(name) + ": value " + std::to_string(i) + " is not finite";
        if (i > 0 && knots[i] < knots[i - 1])
            return std::string(name) + ": value " + std::to_string(i) + " is below the one before";
    }
    // The domain runs from knots[degree] to knots[numCVs], so with knots {0,0,0,1,1,2,2,2} and
    // degree 2 it is [0, 2]. Both indices are in range once the size check has passed.
    if (!(knots[degree] < knots[numCVs])) return std::string(name) + ": the parameter domain is empty";
    return std::string();
}

std::string directionProblem(const char* direction, int degree, int numCVs) {
    if (degree < 1 || degree > kMaxNurbsDegree)
        return std::string("degree") + direction + ": " + std::to_string(degree) + ", 1 to " +
               std::to_string(kMaxNurbsDegree) + " expected";
    if (numCVs < degree + 1)
        return std::string("numCVs") + direction + ": " + std::to_string(numCVs) + ", at least degree + 1 (" +
               std::to_string(degree + 1) + ") expected";
    return std::string();
}

std::string pointProblem(const NurbsSurface& s) {
    // The product is taken in 64 bits so that two large int counts cannot overflow before the
    // comparison.
    const std::uint64_t expected = static_cast<std::uint64_t>(s.numCVsU) * static_cast<std::uint64_t>(s.numCVsV);
    if (s.cvs.size() != expected)
        return "cvs: " + std::to_string(s.cvs.size()) + " points, " + std::to_string(expected) + " expected";
    for (std::size_t i = 0; i < s.cvs.size(); ++i)
        if (!std::isfinite(s.cvs[i].x) || !std::isfinite(s.cvs[i].y) || !std::isfinite(s.cvs[i].z))
            return "cvs: point " + std::to_string(i) + " is not finite";
    // Weights are optional; when they are given there must be exactly one per control point.
    if (!s.weights.empty() && s.weights.size() != s.cvs.size())
        return "weights: " + std::to_string(s.weights.size()) + " values, " + std::to_string(s.cvs.size()) +
               " expected";
    for (std::size_t i = 0; i < s.weights.size(); ++i)
        if (!std::isfinite(s.weights[i]) || !(s.weights[i] > 0.0))
            return "weights: value " + std::to_string(i) + " is not a positive number";
    return std::string();
}

}  // namespace

std::string surfaceProblem(const NurbsSurface& s) {
    for (const std::string& problem :
         {directionProblem("U", s.degreeU, s.numCVsU), directionProblem("V", s.degreeV, s.numCVsV)})
        if (!problem.empty()) return problem;
    // This second list is built only after both direction checks pass, because each list evaluates
    // all of its entries before the loop begins. knotProblem indexes knots[degree] and
    // knots[numCVs], which needs valid degrees and counts.
    for (const std::string& problem : {knotProblem("knotsU", s.knotsU, s.numCVsU, s.degreeU),
                                       knotProblem("knotsV", s.knotsV, s.numCVsV, s.degreeV), pointProblem(s)})
        if (!problem.empty()) return problem;
    return std::string();
}

}  // namespace gxplatform
