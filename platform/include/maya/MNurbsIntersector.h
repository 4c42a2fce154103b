#pragma once
#include <maya/MMatrix.h>
#include <maya/MObject.h>
#include <maya/MPoint.h>
#include <maya/MPointOnNurbs.h>
#include <maya/MStatus.h>
#include <maya/MTypes.h>

#include <limits>
#include <memory>

// Closest points on a NURBS surface.
//
// `create` takes the surface and the matrix that carries a query point into the
// surface's object space: a caller with world-space points passes the inverse of the
// surface's inclusive (object-to-world) matrix. `getClosestPoint` takes the query point
// through that matrix, searches the surface in object space and reports the closest
// point (object space) and its (u, v).
class GXMAYA_API MNurbsIntersector {
public:
    MNurbsIntersector();
    ~MNurbsIntersector();
    MNurbsIntersector(const MNurbsIntersector&) = delete;
    MNurbsIntersector& operator=(const MNurbsIntersector&) = delete;

    // kInvalidParameter for an object that is not a valid NURBS surface or a matrix
    // with a value that is not finite; the intersector then stays uncreated.
    MStatus create(MObject& surface, const MMatrix& matrix = MMatrix::identity);
    bool isCreated() const;

    // kFailure before a successful `create` or when the closest point lies farther than
    // maxDistance; kInvalidParameter for a point that is not finite. On failure the result
    // is left untouched.
    MStatus getClosestPoint(const MPoint& point, MPointOnNurbs& result,
                            double maxDistance = std::numeric_limits<double>::max()) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};
