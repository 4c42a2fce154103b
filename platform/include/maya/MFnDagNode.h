#pragma once
#include <maya/MDagPath.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MMatrix.h>

// Function set on a DAG node.
class GXMAYA_API MFnDagNode : public MFnDependencyNode {
public:
    MFnDagNode() = default;
    explicit MFnDagNode(const MObject& object, MStatus* status = nullptr);
    explicit MFnDagNode(const MDagPath& path, MStatus* status = nullptr);

    MStatus setObject(const MObject& object) override;
    MStatus setObject(const MDagPath& path);

    // The node's path; kInvalidParameter (path untouched) when the function set holds
    // no DAG node.
    MStatus getPath(MDagPath& path) const;
    MDagPath dagPath(MStatus* status = nullptr) const;
    // The node's own matrix (its local transformation).
    MMatrix transformationMatrix(MStatus* status = nullptr) const;
};
