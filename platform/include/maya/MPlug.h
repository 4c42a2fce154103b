#pragma once
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

#include <cstdint>

// A plug of a node's attribute: a top-level plug, an element of an array plug (by
// logical index) or a child of a compound plug. The default plug is null, and every
// navigation from a null plug, or to something that is not there, gives a null plug
// (and a failure status when one is asked for).
class GXMAYA_API MPlug {
public:
    MPlug() = default;
    bool isNull(MStatus* status = nullptr) const;
    MObject node(MStatus* status = nullptr) const;
    // The declared attribute of the plug; the null object for a plug the scene made
    // without a declaration (such as "message").
    MObject attribute(MStatus* status = nullptr) const;
    // "node.attribute", with the element indices and compound parents that lead to it:
    // "blinkShaper1.eyesData[0].upperCurve", "curve1.worldSpace[0]". A child of a compound
    // that is no array element is named by itself ("transform1.translateX").
    MString name(MStatus* status = nullptr) const;

    bool isArray(MStatus* status = nullptr) const;
    bool isElement(MStatus* status = nullptr) const;
    bool isCompound(MStatus* status = nullptr) const;
    bool isChild(MStatus* status = nullptr) const;

    // Array plugs: the elements that exist, in ascending logical index.
    unsigned int numElements(MStatus* status = nullptr) const;
    MPlug elementByPhysicalIndex(unsigned int physicalIndex, MStatus* status = nullptr) const;
    unsigned int logicalIndex(MStatus* status = nullptr) const;
    MPlug array(MStatus* status = nullptr) const;

    // Compound plugs (a compound array plug only through an element).
    unsigned int numChildren(MStatus* status = nullptr) const;
    MPlug child(const MObject& attribute, MStatus* status = nullptr) const;
    MPlug child(unsigned int index, MStatus* status = nullptr) const;
    MPlug parent(MStatus* status = nullptr) const;

    // The plug connected into this one; null when nothing is connected.
    MPlug source(MStatus* status = nullptr) const;
    bool isDestination(MStatus* status = nullptr) const;

    bool operator==(const MPlug& other) const { return handle_ == other.handle_; }
    bool operator!=(const MPlug& other) const { return handle_ != other.handle_; }

    // The scene record this plug names; 0 for the null plug.
    explicit MPlug(std::uint64_t handle) : handle_(handle) {}
    std::uint64_t handle() const { return handle_; }

private:
    std::uint64_t handle_ = 0;
};
