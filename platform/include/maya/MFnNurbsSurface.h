#pragma once
#include <maya/MFnDagNode.h>
#include <maya/MPoint.h>
#include <maya/MTypes.h>

// Function set on a NURBS surface (a rational tensor-product B-spline surface).
class GXMAYA_API MFnNurbsSurface : public MFnDagNode {
public:
    MFnNurbsSurface() = default;
    explicit MFnNurbsSurface(const MObject& object, MStatus* status = nullptr);
    explicit MFnNurbsSurface(const MDagPath& path, MStatus* status = nullptr);

    MStatus setObject(const MObject& object) override;

    int numCVsInU(MStatus* status = nullptr) const;
    int numCVsInV(MStatus* status = nullptr) const;
    int degreeU(MStatus* status = nullptr) const;
    int degreeV(MStatus* status = nullptr) const;
    MStatus getKnotDomain(double& startU, double& endU, double& startV, double& endV) const;

    // The surface point at (u, v), w = 1. A parameter outside the knot domain is
    // clamped in an open direction and wrapped in a closed one. kObject gives the point
    // as the surface defines it, kWorld through the node's inclusive matrix. On failure
    // (no surface, a parameter that is not finite) the point is left untouched.
    MStatus getPointAtParam(double u, double v, MPoint& point, MSpace::Space space = MSpace::kObject) const;
};
