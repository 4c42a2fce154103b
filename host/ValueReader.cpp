#include "ValueReader.h"

#include <gxplatform/Scene.h>

namespace gxhost {
namespace {

using ClassReader = std::shared_ptr<GxData> (*)(const Json& entry, const std::string& path,
                                                const ValueContext& context, const AttributeDecl* declaration);

struct ValueClass {
    const char* name;
    bool hasValue;
    bool hasValues;
    ClassReader read;
};

// "value" and, for an array class, "values", each element read by `read`.
template <class T, class ReadElement>
std::shared_ptr<GxData> readFields(const Json& entry, const std::string& path, ReadElement read) {
    auto value = std::make_shared<T>();
    if (entry.contains("value")) value->value = read(entry.at("value"), fieldPath(path, "value"));
    if constexpr (HasValues<T>::value)
        if (entry.contains("values")) value->values = readList(entry.at("values"), fieldPath(path, "values"), read);
    return value;
}

MObject readSceneReference(const Json& json, const std::string& path, const ValueContext& context) {
    if (json.is_null()) return MObject();
    return sceneObject(context.scene, readString(json, path), path);
}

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
    if (name == "null") return nullptr;
    auto it = context.pointers.find(name);
    if (it != context.pointers.end()) return it->second;
    std::string known = "\"null\"";
    for (const auto& pointer : context.pointers) known += ", \"" + pointer.first + "\"";
    throw CaseError(path, "unknown pointer \"" + name + "\"; expected one of " + known);
}

std::shared_ptr<GxData> readBooleanValue(const Json& e, const std::string& p, const ValueContext&,
                                         const AttributeDecl*) {
    return readFields<GxBoolean>(e, p, readBool);
}

std::shared_ptr<GxData> readIntValue(const Json& e, const std::string& p, const ValueContext&, const AttributeDecl*) {
    return readFields<GxInt>(e, p, readInt32);
}

std::shared_ptr<GxData> readFloatValue(const Json& e, const std::string& p, const ValueContext&, const AttributeDecl*) {
    return readFields<GxFloat>(e, p, readFloat);
}

std::shared_ptr<GxData> readDoubleValue(const Json& e, const std::string& p, const ValueContext&,
                                        const AttributeDecl*) {
    return readFields<GxDouble>(e, p, readDouble);
}

std::shared_ptr<GxData> readVectorValue(const Json& e, const std::string& p, const ValueContext&,
                                        const AttributeDecl*) {
    return readFields<GxVector>(e, p, readVector);
}

std::shared_ptr<GxData> readMatrixValue(const Json& e, const std::string& p, const ValueContext&,
                                        const AttributeDecl*) {
    return readFields<GxMatrix>(e, p, readMatrix);
}

std::shared_ptr<GxData> readStringValue(const Json& e, const std::string& p, const ValueContext&,
                                        const AttributeDecl*) {
    return readFields<GxString>(e, p, readString);
}

template <class T>
std::shared_ptr<GxData> readSceneObjectValue(const Json& e, const std::string& p, const ValueContext& context,
                                             const AttributeDecl*) {
    return readFields<T>(e, p, [&](const Json& json, const std::string& at) {
        return readSceneReference(json, at, context);
    });
}

std::shared_ptr<GxData> readMessageValue(const Json& e, const std::string& p, const ValueContext& context,
                                         const AttributeDecl*) {
    return readFields<GxMessage>(e, p, [&](const Json& json, const std::string& at) {
        return readPlug(json, at, context);
    });
}

std::shared_ptr<GxData> readPointerValue(const Json& e, const std::string& p, const ValueContext& context,
                                         const AttributeDecl*) {
    return readFields<GxPtr>(e, p, [&](const Json& json, const std::string& at) {
        return readPointer(json, at, context);
    });
}

// Each element is an object of entries laid over the declared children's defaults.
std::shared_ptr<GxData> readCompoundValue(const Json& entry, const std::string& path, const ValueContext& context,
                                          const AttributeDecl* declaration) {
    auto compound = std::make_shared<GxCompound>();
    if (!entry.contains("values")) return compound;
    const bool declared = declaration && declaration->type == kCompound;
    const std::string valuesPath = fieldPath(path, "values");
    const Json& elements = entry.at("values");
    expectArray(elements, valuesPath);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        AttributeMap element = declared ? buildElementMap(*declaration) : AttributeMap();
        applyEntries(element, readEntries(elements[i], indexPath(valuesPath, i), context,
                                          declared ? &declaration->children : nullptr));
        compound->values.push_back(std::move(element));
    }
    return compound;
}

const ValueClass kValueClasses[] = {
    {GxBoolean::className, true, false, readBooleanValue},
    {GxInt::className, true, true, readIntValue},
    {GxFloat::className, true, true, readFloatValue},
    {GxDouble::className, true, true, readDoubleValue},
    {GxVector::className, true, true, readVectorValue},
    {GxMatrix::className, true, true, readMatrixValue},
    {GxMesh::className, true, false, readSceneObjectValue<GxMesh>},
    {GxNurbsSurface::className, true, false, readSceneObjectValue<GxNurbsSurface>},
    {GxCompound::className, false, true, readCompoundValue},
    {GxMessage::className, true, false, readMessageValue},
    {GxString::className, true, true, readStringValue},
    {GxPtr::className, true, false, readPointerValue},
};

const ValueClass& valueClassNamed(const Json& json, const std::string& path) {
    const std::string name = readString(json, path);
    for (const auto& valueClass : kValueClasses)
        if (name == valueClass.name) return valueClass;
    throw CaseError(path, "unknown value class \"" + name + "\"");
}

void checkFields(const Json& entry, const std::string& path, const ValueClass& valueClass) {
    for (const auto& item : entry.items()) {
        const std::string& field = item.key();
        if (field == "class" || field == "indices") continue;
        if ((field == "value" && valueClass.hasValue) || (field == "values" && valueClass.hasValues)) continue;
        if (field == "value" || field == "values")
            throw CaseError(fieldPath(path, field), std::string(valueClass.name) + " has no " + field);
        throw CaseError(fieldPath(path, field), "unknown field");
    }
}

const AttributeDecl* findDeclaration(const std::vector<AttributeDecl>* declarations, const std::string& key) {
    if (!declarations) return nullptr;
    for (const auto& declaration : *declarations)
        if (declaration.key == key) return &declaration;
    return nullptr;
}

EntryChange readEntry(const std::string& key, const Json& entry, const std::string& path,
                      const ValueContext& context, const AttributeDecl* declaration) {
    EntryChange change;
    change.key = key;
    expectObject(entry, path);
    if (!entry.contains("removed")) {
        change.value = readValue(entry, path, context, declaration);
        return change;
    }
    rejectUnknownFields(entry, path, {"removed"});
    if (!readBool(entry.at("removed"), fieldPath(path, "removed")))
        throw CaseError(fieldPath(path, "removed"), "can only be true; leave it out to keep the entry");
    change.removed = true;
    return change;
}

}  // namespace

std::shared_ptr<GxData> readValue(const Json& entry, const std::string& path, const ValueContext& context,
                                  const AttributeDecl* declaration) {
    expectObject(entry, path);
    const Json& className = requireField(entry, path, "class");
    if (className.is_null()) {
        if (entry.size() > 1) throw CaseError(path, "an entry with no value (\"class\": null) has no other field");
        return nullptr;
    }
    const ValueClass& valueClass = valueClassNamed(className, fieldPath(path, "class"));
    checkFields(entry, path, valueClass);
    auto value = valueClass.read(entry, path, context, declaration);
    if (entry.contains("indices"))
        value->indices = readList(entry.at("indices"), fieldPath(path, "indices"), readInt32);
    return value;
}

std::vector<EntryChange> readEntries(const Json& entries, const std::string& path, const ValueContext& context,
                                     const std::vector<AttributeDecl>* declarations) {
    expectObject(entries, path);
    std::vector<EntryChange> changes;
    for (const auto& item : entries.items())
        changes.push_back(readEntry(item.key(), item.value(), keyPath(path, item.key()), context,
                                    findDeclaration(declarations, item.key())));
    return changes;
}

void applyEntries(AttributeMap& map, const std::vector<EntryChange>& changes) {
    for (const auto& change : changes) {
        if (change.removed)
            map.erase(change.key);
        else
            map[change.key] = change.value;
    }
}

}  // namespace gxhost
