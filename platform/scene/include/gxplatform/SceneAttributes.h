#pragma once
// Attribute trees, plugs and connections of the stand-in's scene.
//
// A node may declare an attribute tree (as a node type declares its attributes in
// Maya); its plugs then follow that tree: elements of array attributes, children of
// compound ones. A node that declares nothing under a name gets plugs made on demand
// ("message", "worldSpace[0]"): any path is accepted there.
//
// Plug paths name a plug after the node: "eyesData", "eyesData[0]",
// "eyesData[0].upperCurve", "worldSpace[0]". MPlug::name gives the node name, a dot and
// the path ("blinkShaper1.eyesData[0].upperCurve"), except that a child of a compound
// that is no array element is named by its own attribute alone ("transform1.translateX").
#include <maya/MObject.h>
#include <maya/MPlug.h>

#include <cstdint>
#include <string>
#include <vector>

namespace gxplatform {

struct AttributeSpec {
    std::string name;
    bool array = false;
    std::vector<AttributeSpec> children;  // non-empty: a compound attribute
};

// Declares a top-level attribute (with its children) on a node. Names are unique per
// node at every depth; false, and nothing declared, for a null node, an empty or
// repeated name, or a name with '.', '[' or ']'.
GXMAYA_API bool addAttribute(const MObject& node, const AttributeSpec& attribute);

// The plug at `path` on `node`, made on first use. A path through an array element makes
// that element exist (so it counts in numElements and elementByPhysicalIndex). Null for
// a null node, a malformed path, or a path that leaves the node's declared tree.
GXMAYA_API MPlug plug(const MObject& node, const std::string& path);
// The node's "message" plug: what a message attribute holds when connected to it.
GXMAYA_API MPlug messagePlug(const MObject& node);
// The plug's path after the node name ("eyesData[0].upperCurve"); empty for a null plug.
// plug(node, plugAttribute(p)) gives p back.
GXMAYA_API std::string plugAttribute(const MPlug& plug);

// Connects `source` into `destination`, replacing the destination's earlier source.
// False, and nothing changed, when either plug is null or they are the same plug.
GXMAYA_API bool connect(const MPlug& source, const MPlug& destination);
// Removes the destination's source; false when it had none.
GXMAYA_API bool disconnect(const MPlug& destination);

// Work done by the scene's plug index, for tests that the index stays logarithmic:
// the number of key comparisons made since the last resetScene.
GXMAYA_API std::uint64_t plugIndexComparisons();

}  // namespace gxplatform
