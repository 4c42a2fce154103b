#pragma once
// Reads the matrix and the geometry of a scene object of a case:
//   "matrix":  16 numbers (DAG nodes only)
//   "mesh":    {"points": [[x, y, z], ...]}
//   "curve":   {"cvs": [[x, y, z], ...], "degree": 3, "knots": [...]}
//   "sphere":  {"radius": 1.0}
//   "surface": {"degreeU", "degreeV", "knotsU", "knotsV", "cvs": rows along u of points
//               along v, "weights": the same rows of numbers, "closedU", "closedV"}
// At most one geometry per object; it makes the object a DAG shape of its type.
#include "CaseFile.h"

namespace gxhost {

// Reads the fields above of `json` into `object.shape`, after its "dag" and "type"; sets
// the object's DAG flag and type for a shape. Throws CaseError at the offending field.
void readSceneShape(const Json& json, const std::string& path, CaseSceneObject& object);

}  // namespace gxhost
