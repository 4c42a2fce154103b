#pragma once
#include <maya/MFnDagNode.h>
#include <maya/MPointArray.h>
#include <maya/MTypes.h>

// Function set on a NURBS curve. The stand-in stores the curve's control vertices
// (and its degree and knots when given) but never evaluates the curve.
class GXMAYA_API MFnNurbsCurve : public MFnDagNode {
public:
    MFnNurbsCurve() = default;
    explicit MFnNurbsCurve(const MObject& object, MStatus* status = nullptr);
    explicit MFnNurbsCurve(const MDagPath& path, MStatus* status = nullptr);

    MStatus setObject(const MObject& object) override;

    int numCVs(MStatus* status = nullptr) const;
    int degree(MStatus* status = nullptr) const;
    // The control vertices in order (w = 1). kObject gives them as stored, kWorld
    // through the node's inclusive matrix. On failure the array is left as it was.
    MStatus getCVs(MPointArray& array, MSpace::Space space = MSpace::kObject) const;
};
