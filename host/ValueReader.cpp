/*
 * Reads the JSON value entries of a case into GxData objects. readEntries walks a "values" object,
 * and readEntry separates removals from values. readValueAt checks the "class" field and
 * dispatches through the value-class list to a per-class reader. Compounds recurse back into
 * readEntriesAt for each element, carrying a depth count. Every problem throws a CaseError with
 * the JSON path of the offending field, and applyEntries then lays the collected changes over a
 * map in order.
 */
#include "host/ValueReader.h"

#include <gxplatform/Scene.h>

#include <type_traits>

#include "runtime/ValueClasses.h"

namespace gxhost {
namespace {

// Compounds hold compounds at most this deep; nodes declare one level.
constexpr int kMaxCompoundDepth = 16;

// Declared ahead because readCompound and these two call one another when compounds nest.
std::vector<EntryChange> readEntriesAt(const Json& entries, const std::string& path, const ValueContext& context,
                                       const std::vector<AttributeDecl>* declarations, int depth);
std::shared_ptr<GxData> readValueAt(const Json& entry, const std::string& path, const ValueContext& context,
                                    const AttributeDecl* declaration, int depth);

// JSON null gives a null object; any other value must be a string naming an object in the case's
// scene.
MObject readSceneReference(const Json& json, const std::string& path, const ValueContext& context) {
    if (json.is_null()) return MObject();
    return sceneObject(context.scene, readString(json, path), path);
}

// A plug is either null or an object with only "node" and an optional "attribute". Without
// "attribute" it is the node's message plug. A null node or an empty attribute name is refused.
MPlug readPlug(const Json& json, const std::string& path, const ValueContext& context) {
    if (json.is_null()) return MPlug();
    expectObject(json, path);
    rejectUnknownFields(json, path, {"node", "attribute"});
    const MObject node = readSceneReference(requireField(json, path, "node"), fieldPath(path, "node"), context);
    if (node.isNull()) throw CaseError(fieldPath(path, "node"), "a plug needs a node; write null for no plug");
    if (!json.contains("attribute")) return gxplatform::messagePlug(node);
    const std::string attribute = readString(json.at("attribute"), fieldPath(path, "attribute"));
    if (attribute.empty()) throw CaseError(fieldPath(path, "attribute"), "empty attribute name");
    return gxplatform::plug(node, attribute);
}

void* readPointer(const Json& json, const std::string& path, const ValueContext& context) {
    if (json.is_null()) return nullptr;
    const std::string name = readString(json, path);
    // Both JSON null and the string "null" give a null pointer; any other name must be one of the
    // context's named pointers.
    if (name == "null") return nullptr;
    auto it = context.pointers.find(name);
    if (it != context.pointers.end()) return it->second;
    std::string known = "\"null\"";
    for (const auto& pointer : context.pointers) known += ", \"" + pointer.first + "\"";
    throw CaseError(path, "unknown pointer \"" + name + "\"; expected one of " + known);
}

// The reader of one element of each class's "value" and "values".
bool readElement(ValueClassTag<GxBoolean>, const Json& j, const std::string& p, const ValueContext&) {
    return readBool(j, p);
}
std::int32_t readElement(ValueClassTag<GxInt>, const Json& j, const std::string& p, const ValueContext&) {
    return readInt32(j, p);
}
float readElement(ValueClassTag<GxFloat>, const Json& j, const std::string& p, const ValueContext&) {
    return readFloat(j, p);
}
double readElement(ValueClassTag<GxDouble>, const Json& j, const std::string& p, const ValueContext&) {
    return readDouble(j, p);
}
Imath::V3d readElement(ValueClassTag<GxVector>, const Json& j, const std::string& p, const ValueContext&) {
    return readVector(j, p);
}
Imath::M44d readElement(ValueClassTag<GxMatrix>, const Json& j, const std::string& p, const ValueContext&) {
    return readMatrix(j, p);
}
// Meshes and NURBS surfaces are both read as references to scene objects.
MObject readElement(ValueClassTag<GxMesh>, const Json& j, const std::string& p, const ValueContext& c) {
    return readSceneReference(j, p, c);
}
MObject readElement(ValueClassTag<GxNurbsSurface>, const Json& j, const std::string& p, const ValueContext& c) {
    return readSceneReference(j, p, c);
}
MPlug readElement(ValueClassTag<GxMessage>, const Json& j, const std::string& p, const ValueContext& c) {
    return readPlug(j, p, c);
}
std::string readElement(ValueClassTag<GxString>, const Json& j, const std::string& p, const ValueContext&) {
    return readString(j, p);
}
void* readElement(ValueClassTag<GxPtr>, const Json& j, const std::string& p, const ValueContext& c) {
    return readPointer(j, p, c);
}

// Each element is an object of entries laid over the declared children's defaults.
std::shared_ptr<GxData> readCompound(const Json& entry, const std::string& path, const ValueContext& context,
                                     const AttributeDecl* declaration, int depth) {
    // An entry without "values" is an empty compound even at the depth limit; the limit applies
    // only once elements are read.
    auto compound = std::make_shared<GxCompound>();
    if (!entry.contains("values")) return compound;
    // readValue starts at depth 0, and each element's entries are read one level deeper. So a
    // compound at depth 16 (the seventeenth level, counting the outermost as 0) is refused when it
    // has values.
    if (depth >= kMaxCompoundDepth)
        throw CaseError(path, "compounds nested deeper than " + std::to_string(kMaxCompoundDepth) + " levels");
    // Defaults and child declarations apply only when the declaration given is itself a compound;
    // otherwise elements start empty and nested entries get no declarations.
    const bool declared = declaration && declaration->type == kCompound;
    const std::string valuesPath = fieldPath(path, "values");
    const Json& elements = entry.at("values");
    expectArray(elements, valuesPath);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // Each element starts from a fresh copy of the children's defaults, and then its listed
        // entries replace or remove keys. For example, children a and b with {"b": {"removed":
        // true}} leave only a.
        AttributeMap element = declared ? buildElementMap(*declaration) : AttributeMap();
        applyEntries(element, readEntriesAt(elements[i], indexPath(valuesPath, i), context,
                                            declared ? &declaration->children : nullptr, depth + 1));
        compound->values.push_back(std::move(element));
    }
    return compound;
}

// "value" and, for an array class, "values", each element read by the class's reader.
template <class T>
std::shared_ptr<GxData> readFields(const Json& entry, const std::string& path, const ValueContext& context,
                                   const AttributeDecl* declaration, int depth) {
    if constexpr (std::is_same_v<T, GxCompound>) {
        return readCompound(entry, path, context, declaration, depth);
    } else {
        const auto read = [&](const Json& json, const std::string& at) {
            return readElement(ValueClassTag<T>{}, json, at, context);
        };
        auto value = std::make_shared<T>();
        // Fields left out keep whatever a new object of T starts with.
        if (entry.contains("value")) value->value = read(entry.at("value"), fieldPath(path, "value"));
        // Only classes whose trait marks a values list read "values"; checkFields has already
        // refused that field on the others.
        if constexpr (HasValues<T>::value)
            if (entry.contains("values")) value->values = readList(entry.at("values"), fieldPath(path, "values"), read);
        return value;
    }
}

// Refuses "value" or "values" where the class has none, and any other field.
void checkFields(const Json& entry, const std::string& path, const char* className, bool hasValue, bool hasValues) {
    for (const auto& item : entry.items()) {
        const std::string& field = item.key();
        // "class" and "indices" pass for every class. "value" passes for every class but
        // GxCompound, and "values" passes for array classes and GxCompound, as readClassFields
        // sets it up.
        if (field == "class" || field == "indices") continue;
        if ((field == "value" && hasValue) || (field == "values" && hasValues)) continue;
        // A known field on the wrong class gets its own message, e.g. "GxCompound has no value",
        // before the catch-all unknown-field error.
        if (field == "value" || field == "values")
            throw CaseError(fieldPath(path, field), std::string(className) + " has no " + field);
        throw CaseError(fieldPath(path, field), "unknown field");
    }
}

// The fields of the class named by the entry's "class", checked and read.
std::shared_ptr<GxData> readClassFields(const Json& entry, const std::string& path, const ValueContext& context,
                                        const AttributeDecl* declaration, int depth) {
    const std::string classPath = fieldPath(path, "class");
    // The caller has already required "class" and ruled out null, so at() finds it here.
    const std::string name = readString(entry.at("class"), classPath);
    std::shared_ptr<GxData> value;
    const bool known = visitValueClasses([&](auto tag, std::int32_t) {
        using T = typename decltype(tag)::Type;
        if (name != T::className) return false;
        // Every field is checked before any is read, so a stray field fails even when the known
        // ones are valid.
        checkFields(entry, path, T::className, !std::is_same_v<T, GxCompound>,
                    HasValues<T>::value || std::is_same_v<T, GxCompound>);
        value = readFields<T>(entry, path, context, declaration, depth);
        return true;
    });
    if (!known) throw CaseError(classPath, "unknown value class \"" + name + "\"");
    return value;
}

// "GX_NODE_PTR" names the node in a help's messages, so a pointer there may only be the node
// itself or null: anything else would be read as a node.
void checkNodePointer(const EntryChange& change, const ValueContext& context, const std::string& path) {
    // Only the GX_NODE_PTR key is checked; an empty entry, a value of another class, or a null
    // pointer passes.
    if (change.key != "GX_NODE_PTR") return;
    const auto pointer = std::dynamic_pointer_cast<GxPtr>(change.value);
    if (!pointer || !pointer->value) return;
    const auto node = context.pointers.find("node");
    // readPointer has already turned names into addresses, so this compares the address with the
    // one named "node". Any other named pointer, or a context without "node", is refused.
    if (node == context.pointers.end() || node->second != pointer->value)
        throw CaseError(fieldPath(path, "value"), "\"GX_NODE_PTR\" holds the node itself (\"node\") or \"null\"");
}

// A linear search by key; with no declaration list, or no match, the entry is read without
// compound defaults.
const AttributeDecl* findDeclaration(const std::vector<AttributeDecl>* declarations, const std::string& key) {
    if (!declarations) return nullptr;
    for (const auto& declaration : *declarations)
        if (declaration.key == key) return &declaration;
    return nullptr;
}

EntryChange readEntry(const std::string& key, const Json& entry, const std::string& path, const ValueContext& context,
                      const AttributeDecl* declaration, int depth) {
    EntryChange change;
    change.key = key;
    expectObject(entry, path);
    // An entry with "removed" may have no other field and must say true; false is refused rather
    // than ignored.
    if (!entry.contains("removed")) {
        change.value = readValueAt(entry, path, context, declaration, depth);
        checkNodePointer(change, context, path);
        return change;
    }
    rejectUnknownFields(entry, path, {"removed"});
    if (!readBool(entry.at("removed"), fieldPath(path, "removed")))
        throw CaseError(fieldPath(path, "removed"), "can only be true; leave it out to keep the entry");
    change.removed = true;
    return change;
}

std::shared_ptr<GxData> readValueAt(const Json& entry, const std::string& path, const ValueContext& context,
                                    const AttributeDecl* declaration, int depth) {
    expectObject(entry, path);
    const Json& className = requireField(entry, path, "class");
    if (className.is_null()) {
        // {"class": null} must stand alone. The change then holds an empty pointer, which keeps
        // the key in the map with no value, unlike a removal.
        if (entry.size() > 1) throw CaseError(path, "an entry with no value (\"class\": null) has no other field");
        return nullptr;
    }
    auto value = readClassFields(entry, path, context, declaration, depth);
    // Any class may carry "indices"; they are read after the class's own fields, as 32-bit
    // integers.
    if (entry.contains("indices"))
        value->indices = readList(entry.at("indices"), fieldPath(path, "indices"), readInt32);
    return value;
}

std::vector<EntryChange> readEntriesAt(const Json& entries, const std::string& path, const ValueContext& context,
                                       const std::vector<AttributeDecl>* declarations, int depth) {
    expectObject(entries, path);
    std::vector<EntryChange> changes;
    // One change per key, in the order the JSON object yields its items; each key looks up its own
    // declaration.
    changes.reserve(entries.size());
    for (const auto& item : entries.items())
        changes.push_back(readEntry(item.key(), item.value(), keyPath(path, item.key()), context,
                                    findDeclaration(declarations, item.key()), depth));
    return changes;
}

}  // namespace

std::shared_ptr<GxData> readValue(const Json& entry, const std::string& path, const ValueContext& context,
                                  const AttributeDecl* declaration) {
    return readValueAt(entry, path, context, declaration, 0);
}

std::vector<EntryChange> readEntries(const Json& entries, const std::string& path, const ValueContext& context,
                                     const std::vector<AttributeDecl>* declarations) {
    return readEntriesAt(entries, path, context, declarations, 0);
}

void applyEntries(AttributeMap& map, const std::vector<EntryChange>& changes) {
    for (const auto& change : changes) {
        // Changes apply in order, so a later change to the same key wins. A removal erases the
        // key, while an empty value stays as an entry.
        if (change.removed)
            map.erase(change.key);
        else
            map[change.key] = change.value;
    }
}

}  // namespace gxhost
