#include "host/CaseConnections.h"

#include <gxplatform/SceneAttributes.h>
#include <maya/MFnDependencyNode.h>

#include "host/GeometryInputs.h"

namespace gxhost {
namespace {

// Node names hold no '.', so the first one ends the node's name.
std::size_t nodeNameEnd(const std::string& plugName) { return plugName.find('.'); }

std::string readPlugName(const Json& json, const std::string& path) {
    std::string name = readString(json, path);
    const std::size_t dot = nodeNameEnd(name);
    if (dot == std::string::npos || dot == 0 || dot + 1 == name.size())
        throw CaseError(path, "expected a plug \"node.attribute\", found \"" + name + "\"");
    return name;
}

CaseConnection readConnection(const Json& json, const std::string& path) {
    expectArray(json, path);
    if (json.size() != 2)
        throw CaseError(path,
                        "expected a pair [source, destination], found " + std::to_string(json.size()) + " elements");
    return CaseConnection{readPlugName(json[0], indexPath(path, 0)), readPlugName(json[1], indexPath(path, 1)), path};
}

// A node that declares attributes (the case's node) has those and "message" alone: the
// scene would make a plug on demand for a misspelt name, one that the node never reads.
bool undeclaredOn(const MObject& node, const std::string& attribute) {
    const MFnDependencyNode declared(node);
    const std::string top = attribute.substr(0, attribute.find_first_of(".["));
    if (declared.attributeCount() == 0 || top == "message") return false;
    return declared.attribute(MString(top.c_str())).isNull();
}

MPlug findPlug(const std::string& plugName, const SceneNames& names, const std::string& path) {
    const std::size_t dot = nodeNameEnd(plugName);
    const std::string nodeName = plugName.substr(0, dot);
    const std::string attribute = plugName.substr(dot + 1);
    auto it = names.find(nodeName);
    if (it == names.end()) throw CaseError(path, "no scene object named \"" + nodeName + "\"");
    const MPlug plug = undeclaredOn(it->second, attribute) ? MPlug() : gxplatform::plug(it->second, attribute);
    if (plug.isNull()) throw CaseError(path, "\"" + nodeName + "\" has no plug \"" + attribute + "\"");
    return plug;
}

}  // namespace

std::vector<CaseConnection> readConnections(const Json& json, const std::string& path) {
    return readList(json, path, readConnection);
}

void makeConnections(const std::vector<CaseConnection>& connections, const SceneNames& names,
                     const std::vector<AttributeDecl>& declarations) {
    for (const auto& connection : connections) {
        const std::string destinationPath = indexPath(connection.path, 1);
        const MPlug source = findPlug(connection.source, names, indexPath(connection.path, 0));
        const MPlug destination = findPlug(connection.destination, names, destinationPath);
        if (source == destination) throw CaseError(connection.path, "a plug cannot be connected to itself");
        // Maya refuses a second source without force; here it would silently replace the first.
        if (!destination.source().isNull())
            throw CaseError(destinationPath, "\"" + connection.destination + "\" is already connected");
        checkGeometryConnection(source, destination, declarations, connection.path);
        gxplatform::connect(source, destination);
    }
}

}  // namespace gxhost
