#pragma once
#include <maya/MFnDagNode.h>
#include <maya/MPointArray.h>
#include <maya/MTypes.h>

// Function set on a polygon mesh: its vertex positions.
class GXMAYA_API MFnMesh : public MFnDagNode {
public:
    MFnMesh() = default;
    explicit MFnMesh(const MObject& object, MStatus* status = nullptr);
    explicit MFnMesh(const MDagPath& path, MStatus* status = nullptr);

    MStatus setObject(const MObject& object) override;

    int numVertices(MStatus* status = nullptr) const;
    // The vertex positions in vertex order (w = 1). kObject gives them as stored, kWorld
    // through the node's inclusive matrix. On failure the array is left as it was.
    MStatus getPoints(MPointArray& vertexArray, MSpace::Space space = MSpace::kObject) const;
};
