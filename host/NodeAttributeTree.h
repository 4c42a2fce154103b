#pragma once
// The node's attributes in the scene, as the host creates them inside Maya from the
// node's declarations: its plugs ("blinkShaper1.eyesData[0].upperCurve") then follow the
// declared tree, and MFnDependencyNode::attribute finds each declared name.
#include <maya/MObject.h>

#include <vector>

#include "runtime/AttributeDecl.h"

namespace gxhost {

// Declares every top-level declaration (with its children) on `node`; nothing for a null
// node. An array of data (an int stream) is one plug holding its values, not an array of plugs.
void declareAttributeTree(const MObject& node, const std::vector<AttributeDecl>& declarations);

}  // namespace gxhost
