#include "host/GeometryInputs.h"

#include <gxplatform/Scene.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MFnMesh.h>
#include <maya/MFnNurbsCurve.h>
#include <maya/MFnNurbsSurface.h>

#include <cstdint>
#include <memory>

#include "runtime/GxValues.h"

namespace gxhost {
namespace {

// Whether the scene object holds the geometry that `FunctionSet` reads.
template <class FunctionSet>
bool holds(const MObject& object) {
    MStatus status;
    const FunctionSet shape(object, &status);
    return status == MStatus::kSuccess;
}

// The geometries a declaration can ask for, each with the node type of the shape that
// holds it and the plug its world-space geometry leaves through.
struct GeometryKind {
    std::int32_t type;
    const char* name;
    const char* output;
    bool (*heldBy)(const MObject&);
};
const GeometryKind kGeometryKinds[] = {
    {kMesh, "mesh", "worldMesh[0]", holds<MFnMesh>},
    {kNurbsCurve, "nurbsCurve", "worldSpace[0]", holds<MFnNurbsCurve>},
    {kNurbsSurface, "nurbsSurface", "worldSpace[0]", holds<MFnNurbsSurface>},
};

// The geometry a declaration type asks for; null for any other type.
const GeometryKind* kindDeclared(std::int32_t type) {
    for (const auto& kind : kGeometryKinds)
        if (kind.type == type) return &kind;
    return nullptr;
}

// The geometry `object` holds; null for an object that holds none.
const GeometryKind* kindHeldBy(const MObject& object) {
    for (const auto& kind : kGeometryKinds)
        if (kind.heldBy(object)) return &kind;
    return nullptr;
}

const AttributeDecl* findDeclared(const std::vector<AttributeDecl>& declarations, const MFnDependencyNode& node,
                                  const MObject& attribute) {
    for (const auto& declaration : declarations) {
        if (node.attribute(MString(declaration.name.c_str())) == attribute) return &declaration;
        if (const AttributeDecl* child = findDeclared(declaration.children, node, attribute)) return child;
    }
    return nullptr;
}

// The declaration of the plug's attribute; null for a plug the scene made without one.
// Attribute names are unique on a node at every depth of its tree.
const AttributeDecl* declarationOf(const MPlug& plug, const std::vector<AttributeDecl>& declarations) {
    const MObject attribute = plug.attribute();
    if (attribute.isNull()) return nullptr;
    return findDeclared(declarations, MFnDependencyNode(plug.node()), attribute);
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }
std::string nameOf(const MPlug& plug) { return plug.name().asChar(); }

// What a geometry value of the case says: `names "eyeMeshShape"` or `is null`.
std::string describeValue(const MObject& value) {
    return value.isNull() ? "is null" : "names " + quoted(gxplatform::nodeName(value));
}

// A plug of the node with the name MPlug::name gives it; the name stands also where the
// scene holds no plug (an element that no connection made).
struct NamedPlug {
    MPlug plug;
    std::string name;
};

NamedPlug namedPlug(const MPlug& plug, const std::string& nameWithoutPlug) {
    return {plug, plug.isNull() ? nameWithoutPlug : nameOf(plug)};
}

// Walks the map with the case's entries it was laid from and the node's plugs beside it.
class GeometryValueWalk {
public:
    explicit GeometryValueWalk(const MObject& node) : node_(node) {}

    // The entries of a map at the top level (`element` null) or of one compound element.
    void entries(AttributeMap& map, const Json* given, const std::vector<AttributeDecl>& declarations,
                 const NamedPlug* element, const std::string& path) const {
        for (const auto& declaration : declarations) {
            auto entry = map.find(declaration.key);
            if (entry == map.end()) continue;
            const Json* givenEntry = given && given->contains(declaration.key) ? &given->at(declaration.key) : nullptr;
            const std::string entryPath = keyPath(path, declaration.key);
            if (declaration.type == kMesh)
                value<GxMesh>(entry->second, givenEntry, declaration, plugOf(declaration, element), entryPath);
            else if (declaration.type == kNurbsSurface)
                value<GxNurbsSurface>(entry->second, givenEntry, declaration, plugOf(declaration, element), entryPath);
            else if (declaration.type == kCompound)
                compound(entry->second, givenEntry, declaration, plugOf(declaration, element), entryPath);
        }
    }

private:
    NamedPlug plugOf(const AttributeDecl& declaration, const NamedPlug* element) const {
        if (element)
            return namedPlug(element->plug.child(node_.attribute(MString(declaration.name.c_str()))),
                             element->name + "." + declaration.name);
        const std::string nodeName = node_.name().asChar();
        return namedPlug(node_.findPlug(MString(declaration.name.c_str())),
                         nodeName.empty() ? declaration.name : nodeName + "." + declaration.name);
    }

    // Element `index` of the compound as the node reads it: by physical index in an array,
    // the compound's own plug otherwise.
    static NamedPlug elementPlug(const NamedPlug& compound, const AttributeDecl& declaration, std::size_t index) {
        const std::string name = compound.name + "[" + std::to_string(index) + "]";
        if (declaration.isArray && !declaration.dataArray)
            return namedPlug(compound.plug.elementByPhysicalIndex(static_cast<unsigned int>(index)), name);
        return index == 0 ? compound : NamedPlug{MPlug(), name};
    }

    void compound(const std::shared_ptr<GxData>& entry, const Json* given, const AttributeDecl& declaration,
                  const NamedPlug& plug, const std::string& path) const {
        const auto compound = std::dynamic_pointer_cast<GxCompound>(entry);
        if (!compound) return;
        const Json* elements = given && given->contains("values") ? &given->at("values") : nullptr;
        const std::string elementsPath = fieldPath(path, "values");
        for (std::size_t i = 0; i < compound->values.size(); ++i) {
            const NamedPlug element = elementPlug(plug, declaration, i);
            const Json* givenElement = elements && i < elements->size() ? &elements->at(i) : nullptr;
            entries(compound->values[i], givenElement, declaration.children, &element, indexPath(elementsPath, i));
        }
    }

    template <class T>
    static void value(const std::shared_ptr<GxData>& entry, const Json* given, const AttributeDecl& declaration,
                      const NamedPlug& plug, const std::string& path) {
        const auto geometry = std::dynamic_pointer_cast<T>(entry);
        if (!geometry) return;
        deriveValue(geometry->value, given && given->contains("value"), *kindDeclared(declaration.type), plug,
                    fieldPath(path, "value"));
    }

    static void deriveValue(MObject& value, bool given, const GeometryKind& kind, const NamedPlug& plug,
                            const std::string& path) {
        const MPlug source = plug.plug.source();
        if (source.isNull()) {
            if (value.isNull()) return;
            throw CaseError(path, describeValue(value) + ", but nothing is connected to " + quoted(plug.name) + ": " +
                                      kValueRule + "; connect " + outputToConnect(value, kind) +
                                      " or leave the value null");
        }
        const MObject shape = source.node();
        if (given && value != shape)
            throw CaseError(path, describeValue(value) + ", but " + quoted(plug.name) + " is connected to " +
                                      quoted(nameOf(source)) + ": " + kValueRule + "; name " +
                                      quoted(gxplatform::nodeName(shape)) + " or leave the value out");
        value = shape;
    }

    // The output a case author would connect for the shape the value names.
    static std::string outputToConnect(const MObject& value, const GeometryKind& kind) {
        if (kindHeldBy(value) == &kind) return quoted(gxplatform::nodeName(value) + "." + kind.output);
        return std::string("a ") + kind.name + "'s " + quoted(kind.output);
    }

    static constexpr const char* kValueRule = "a geometry value is what its connection carries";

    MFnDependencyNode node_;
};

}  // namespace

void checkGeometryConnection(const MPlug& source, const MPlug& destination,
                             const std::vector<AttributeDecl>& declarations, const std::string& path) {
    const AttributeDecl* declaration = declarationOf(destination, declarations);
    if (!declaration) return;
    const GeometryKind* wanted = kindDeclared(declaration->type);
    const MObject shape = source.node();
    const GeometryKind* held = kindHeldBy(shape);
    const bool fromOutput = held && gxplatform::plugAttribute(source) == held->output;
    if (!wanted) {
        if (fromOutput)
            throw CaseError(path, quoted(nameOf(destination)) + " takes no geometry, and " + quoted(nameOf(source)) +
                                      " carries a " + held->name);
        return;
    }
    if (held == wanted && fromOutput) return;
    const std::string takes = quoted(nameOf(destination)) + " takes a " + wanted->name;
    if (held == wanted)
        throw CaseError(path, takes + ": connect " + quoted(gxplatform::nodeName(shape) + "." + wanted->output) +
                                  ", not " + quoted(nameOf(source)));
    const std::string carried = fromOutput ? std::string("a ") + held->name : std::string("no geometry");
    throw CaseError(path, takes + ", and " + quoted(nameOf(source)) + " carries " + carried);
}

void deriveGeometryValues(AttributeMap& map, const Json& values, const std::vector<AttributeDecl>& declarations,
                          const MObject& node) {
    GeometryValueWalk(node).entries(map, &values, declarations, nullptr, "values");
}

}  // namespace gxhost
