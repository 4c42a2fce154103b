#pragma once
// The "connections" of a case: [["source.plug", "destination.plug"], ...], made in order
// once the scene and the node's attribute tree exist.
#include <vector>

#include "host/CaseConnection.h"
#include "host/CaseJson.h"
#include "host/CaseScene.h"
#include "runtime/AttributeDecl.h"

namespace gxhost {

// Throws CaseError for an entry that is not a pair of "node.attribute" texts.
std::vector<CaseConnection> readConnections(const Json& json, const std::string& path);

// Throws CaseError naming the plug for an unknown node, a plug the node does not have, a
// plug into itself, or a destination connected twice; naming the connection for a geometry
// attribute of `declarations` (the case's node) given what does not carry its geometry
// (GeometryInputs.h).
void makeConnections(const std::vector<CaseConnection>& connections, const SceneNames& names,
                     const std::vector<AttributeDecl>& declarations);

}  // namespace gxhost
