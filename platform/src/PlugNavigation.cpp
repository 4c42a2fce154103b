/*
 * Builds the plug handles of the scene: top-level plugs by name, array elements by index and
 * compound children by name. Each is keyed by a PlugKey of node, parent plug, index (-1 for none)
 * and attribute name, and looked up through the store's plugFor. Declared attribute records limit
 * which steps are allowed. A plug with no declared attribute (handle 0) accepts any element or
 * child name. Each function returns 0 when its step is not allowed.
 */
#include "platform/src/PlugNavigation.h"

namespace gxplatform::detail {

namespace {

// Looks the name up in the node's name-to-handle map, and returns 0 for an unknown node or name.
std::uint64_t declaredAttribute(const SceneStore& s, std::uint64_t node, const std::string& name) {
    const NodeRecord* record = s.node(node);
    if (!record) return 0;
    auto it = record->attributes.find(name);
    return it == record->attributes.end() ? 0 : it->second;
}

}  // namespace

bool isArrayPlug(const SceneStore& s, const PlugRecord& plug) {
    // An element is never an array itself, even though it shares the array attribute.
    if (plug.index >= 0) return false;
    if (const AttributeRecord* attribute = s.attribute(plug.attributeHandle)) return attribute->array;
    // With no declared attribute, a plug becomes an array only once it has elements.
    return !plug.elements.empty();
}

std::uint64_t topLevelPlug(SceneStore& s, std::uint64_t node, const std::string& name, bool makeUndeclared) {
    if (!s.node(node)) return 0;
    if (std::uint64_t attribute = declaredAttribute(s, node, name)) {
        // A declared child of a compound cannot be reached as a top-level plug.
        if (s.attribute(attribute)->parent != 0) return 0;
        return s.plugFor(PlugKey{node, 0, -1, name}, attribute);
    }
    if (makeUndeclared) return s.plugFor(PlugKey{node, 0, -1, name}, 0);
    // Without makeUndeclared, an undeclared name is only found if its plug already exists.
    return s.existingPlug(PlugKey{node, 0, -1, name});
}

std::uint64_t elementPlug(SceneStore& s, std::uint64_t arrayPlug, int index) {
    const PlugRecord* plug = s.plug(arrayPlug);
    // Refuses elements of elements and negative indices.
    if (!plug || plug->index >= 0 || index < 0) return 0;
    const AttributeRecord* attribute = s.attribute(plug->attributeHandle);
    // A declared attribute that is not an array allows no elements, while an undeclared plug
    // allows them.
    if (plug->attributeHandle != 0 && !(attribute && attribute->array)) return 0;
    // The element keeps the array's attribute name and handle, with the array plug as its parent.
    return s.plugFor(PlugKey{plug->node, arrayPlug, index, plug->attribute}, plug->attributeHandle);
}

std::uint64_t childPlug(SceneStore& s, std::uint64_t compoundPlug, const std::string& name) {
    const PlugRecord* plug = s.plug(compoundPlug);
    if (!plug) return 0;
    // An undeclared plug accepts any child name, and that child is undeclared too.
    if (plug->attributeHandle == 0) return s.plugFor(PlugKey{plug->node, compoundPlug, -1, name}, 0);
    // The children of a compound array hang off its elements. For example,
    // "eyesData[0].upperCurve" resolves, but a child asked of "eyesData" itself gives 0.
    if (isArrayPlug(s, *plug)) return 0;
    const std::uint64_t child = declaredAttribute(s, plug->node, name);
    const AttributeRecord* childRecord = s.attribute(child);
    // The name must be declared on the node as a direct child of this plug's attribute.
    if (!childRecord || childRecord->parent != plug->attributeHandle) return 0;
    return s.plugFor(PlugKey{plug->node, compoundPlug, -1, name}, child);
}

}  // namespace gxplatform::detail
