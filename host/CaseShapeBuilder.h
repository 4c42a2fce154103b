#pragma once
// Makes a DAG scene object of a case in the stand-in's scene: a transform or any other
// DAG node, or a shape holding its geometry, with its local matrix.
#include <maya/MObject.h>

#include "CaseFile.h"

namespace gxhost {

// The object under `parent` (the world when null). Its geometry was checked when the case
// was read, so the scene accepts it.
MObject createDagObject(const CaseSceneObject& object, const MObject& parent);

}  // namespace gxhost
