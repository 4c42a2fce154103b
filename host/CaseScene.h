#pragma once
// The scene objects of a case, created in the stand-in's scene in the order given.
#include <maya/MObject.h>

#include <map>
#include <string>
#include <vector>

#include "host/CaseFile.h"

namespace gxhost {

// Scene objects by name; a case names each object once.
using SceneNames = std::map<std::string, MObject>;

// Creates the objects in order, each parent before its children. Throws CaseError for a
// name used twice or a parent that is not an earlier DAG node.
SceneNames buildScene(const std::vector<CaseSceneObject>& objects);

// The object named `name` (a null object for none); throws CaseError at `path` when unknown.
MObject sceneObject(const SceneNames& names, const std::optional<std::string>& name, const std::string& path);

}  // namespace gxhost
