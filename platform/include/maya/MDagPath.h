#pragma once
#include <maya/MMatrix.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>

// A path to a node of the DAG. The stand-in has no instancing: a DAG node has one
// path, through its parents up to the world.
class GXMAYA_API MDagPath {
public:
    MDagPath() = default;
    static MStatus getAPathTo(const MObject& node, MDagPath& path);

    bool isValid(MStatus* status = nullptr) const;
    MObject node(MStatus* status = nullptr) const;
    // Number of children of the node at the end of the path; 0 for an invalid path.
    unsigned int childCount(MStatus* status = nullptr) const;

    // Object space to world space: the node's own matrix times its parents' matrices
    // (row vectors). An invalid path gives the identity and kFailure.
    MMatrix inclusiveMatrix(MStatus* status = nullptr) const;
    MMatrix inclusiveMatrixInverse(MStatus* status = nullptr) const;
    // The same without the node's own matrix: its parent's space to world space.
    MMatrix exclusiveMatrix(MStatus* status = nullptr) const;
    MMatrix exclusiveMatrixInverse(MStatus* status = nullptr) const;

private:
    MObject node_;
};
