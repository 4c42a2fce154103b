#pragma once
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

// Function set on a dependency node.
class GXMAYA_API MFnDependencyNode {
public:
    MFnDependencyNode() = default;
    explicit MFnDependencyNode(const MObject& object, MStatus* status = nullptr);
    virtual ~MFnDependencyNode() = default;

    MStatus setObject(const MObject& object);
    MObject object(MStatus* status = nullptr) const;
    // The node's name; the empty string for a null or unknown object.
    MString name(MStatus* status = nullptr) const;

protected:
    MObject object_;
};
