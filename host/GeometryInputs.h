#pragma once
// The node's geometry inputs, held to what Maya allows them to be.
//
// An attribute declared with a geometry type takes a connection only from the world-space
// output of a shape holding that geometry ("worldMesh[0]" of a mesh, "worldSpace[0]" of a
// NURBS curve or surface: the table of geometry kinds in GeometryInputs.cpp); a declared
// attribute of any other type takes no such output. The value of a geometry attribute
// whose class holds a shape (GxMesh, GxNurbsSurface) is the shape its connection carries,
// and null when nothing is connected: a case cannot give the node one shape by value while
// its plug reads another, or a shape that no plug reaches.
#include <maya/MObject.h>
#include <maya/MPlug.h>

#include <string>
#include <vector>

#include "host/CaseJson.h"
#include "runtime/AttributeDecl.h"
#include "runtime/AttributeMap.h"

namespace gxhost {

// Throws CaseError at `path` (the connection's place) when `destination` is a declared
// geometry attribute that `source` does not carry the geometry of, or a declared attribute
// of another type that `source` carries geometry into.
void checkGeometryConnection(const MPlug& source, const MPlug& destination,
                             const std::vector<AttributeDecl>& declarations, const std::string& path);

// Sets each value of a kMesh or kNurbsSurface attribute in `map`, at the top level or as a
// child in each element of a declared compound, to the shape connected into its plug on
// `node` (element i of a compound array is the plug's element of physical index i, as the
// node reads it). `values` is the case's "values" object that `map` was laid from: a value
// the case gives must name the connected shape, and can only be null when nothing is
// connected; otherwise throws CaseError at that value. An entry of another class, without
// a value or removed is left as the case made it: such entries exercise the node's own
// checks of its map.
void deriveGeometryValues(AttributeMap& map, const Json& values, const std::vector<AttributeDecl>& declarations,
                          const MObject& node);

}  // namespace gxhost
