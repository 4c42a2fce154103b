#pragma once
// The stand-in's in-memory scene, as tests, the host and the demo build it.
// Node code never includes this header: it reaches the scene only through the
// Maya classes.
#include <gxplatform/SceneAttributes.h>
#include <gxplatform/SceneGeometry.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>

#include <cstdint>
#include <string>
#include <vector>

namespace gxplatform {

// Removes every node, attribute, plug and connection. Handles made before stay null-like: they name nothing.
GXMAYA_API void resetScene();

// A dependency node outside the DAG.
GXMAYA_API MObject createNode(const std::string& name, const std::string& type = "network");
// A DAG node under `parent` (the world when null).
GXMAYA_API MObject createDagNode(const std::string& name, const std::string& type = "transform",
                                 const MObject& parent = MObject());
GXMAYA_API void setParent(const MObject& child, const MObject& parent);
GXMAYA_API void deleteNode(const MObject& node);

GXMAYA_API bool exists(const MObject& node);
GXMAYA_API bool isDagNode(const MObject& node);
GXMAYA_API std::string nodeName(const MObject& node);
GXMAYA_API std::string nodeType(const MObject& node);
GXMAYA_API MObject findNode(const std::string& name);
GXMAYA_API MObject parentOf(const MObject& node);
GXMAYA_API std::vector<MObject> childrenOf(const MObject& node);

// Work done by setParent's check that a node does not go under itself, for tests that a
// deep DAG is built in time linear in its depth: the number of ancestors visited since
// the last resetScene.
GXMAYA_API std::uint64_t cycleCheckSteps();

}  // namespace gxplatform
