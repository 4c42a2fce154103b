#pragma once
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

// Function set on a dependency node.
class GXMAYA_API MFnDependencyNode {
public:
    MFnDependencyNode() = default;
    explicit MFnDependencyNode(const MObject& object, MStatus* status = nullptr);
    virtual ~MFnDependencyNode() = default;

    virtual MStatus setObject(const MObject& object);
    MObject object(MStatus* status = nullptr) const;
    // The node's name; the empty string for a null or unknown object.
    MString name(MStatus* status = nullptr) const;

    // The plug of a top-level attribute (or of a child of a plain compound), or of a
    // plug the scene already made on the node ("message" always exists). Anything
    // else gives a null plug and kInvalidParameter. Networked or not, a plug is the same
    // plug here.
    MPlug findPlug(const MString& attributeName, MStatus* status = nullptr) const;
    MPlug findPlug(const MString& attributeName, bool wantNetworkedPlug, MStatus* status = nullptr) const;
    MPlug findPlug(const MObject& attribute, MStatus* status = nullptr) const;
    MPlug findPlug(const MObject& attribute, bool wantNetworkedPlug, MStatus* status = nullptr) const;

    // A declared attribute of the node by name, at any depth of its attribute tree;
    // the null object and kInvalidParameter when there is none.
    MObject attribute(const MString& attributeName, MStatus* status = nullptr) const;
    // Number of declared attributes, children included.
    unsigned int attributeCount(MStatus* status = nullptr) const;

protected:
    MObject object_;
};
