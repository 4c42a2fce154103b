#pragma once
// The shape fields of a scene object of a case: its local matrix ("matrix", 16 numbers, DAG
// nodes only) and at most one geometry, which makes the object a DAG shape of the node type
// the geometry names. The geometries, their fields and what each makes are listed once, in
// the table of CaseShapeReader.cpp.
#include <string>

#include "host/CaseFile.h"

namespace gxhost {

// Whether `field` is the matrix or a geometry field of a scene object.
bool isShapeField(const std::string& field);

// Reads the shape fields of `json` into `object`, after its "dag" and "type"; sets the
// object's DAG flag and type for a shape. Throws CaseError at the offending field.
void readSceneShape(const Json& json, const std::string& path, CaseSceneObject& object);

}  // namespace gxhost
