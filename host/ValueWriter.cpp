#include "ValueWriter.h"

#include <gxplatform/Scene.h>

namespace gxhost {
namespace {

template <class T, class WriteElement>
Json writeFields(const T& value, WriteElement write) {
    Json json = Json::object();
    json["class"] = T::className;
    json["value"] = write(value.value);
    if constexpr (HasValues<T>::value) {
        Json elements = Json::array();
        for (const auto& element : value.values) elements.push_back(write(element));
        json["values"] = elements;
    }
    json["indices"] = value.indices;
    return json;
}

Json writeSceneReference(const MObject& object) {
    return object.isNull() ? Json(nullptr) : Json(gxplatform::nodeName(object));
}

Json writePlug(const MPlug& plug) {
    if (plug.isNull()) return nullptr;
    return Json{{"node", gxplatform::nodeName(plug.node())}, {"attribute", gxplatform::plugAttribute(plug)}};
}

Json writePointer(void* pointer, const ValueContext& context) {
    if (!pointer) return "null";
    for (const auto& named : context.pointers)
        if (named.second == pointer) return named.first;
    return "unknown";
}

Json writeCompound(const GxCompound& compound, const ValueContext& context) {
    Json json = Json::object();
    json["class"] = GxCompound::className;
    json["values"] = Json::array();
    for (const auto& element : compound.values) json["values"].push_back(writeEntries(element, context));
    json["indices"] = compound.indices;
    return json;
}

}  // namespace

Json writeValue(const std::shared_ptr<GxData>& value, const ValueContext& context) {
    const GxData* data = value.get();
    if (!data) return Json{{"class", nullptr}};
    if (auto v = dynamic_cast<const GxBoolean*>(data)) return writeFields(*v, [](bool b) { return Json(b); });
    if (auto v = dynamic_cast<const GxInt*>(data)) return writeFields(*v, [](std::int32_t i) { return Json(i); });
    if (auto v = dynamic_cast<const GxFloat*>(data)) return writeFields(*v, writeFloat);
    if (auto v = dynamic_cast<const GxDouble*>(data)) return writeFields(*v, writeDouble);
    if (auto v = dynamic_cast<const GxVector*>(data)) return writeFields(*v, writeVector);
    if (auto v = dynamic_cast<const GxMatrix*>(data)) return writeFields(*v, writeMatrix);
    if (auto v = dynamic_cast<const GxMesh*>(data)) return writeFields(*v, writeSceneReference);
    if (auto v = dynamic_cast<const GxNurbsSurface*>(data)) return writeFields(*v, writeSceneReference);
    if (auto v = dynamic_cast<const GxCompound*>(data)) return writeCompound(*v, context);
    if (auto v = dynamic_cast<const GxMessage*>(data)) return writeFields(*v, writePlug);
    if (auto v = dynamic_cast<const GxString*>(data))
        return writeFields(*v, [](const std::string& text) { return Json(text); });
    if (auto v = dynamic_cast<const GxPtr*>(data))
        return writeFields(*v, [&](void* p) { return writePointer(p, context); });
    return Json{{"class", "unknown"}};
}

Json writeEntries(const AttributeMap& map, const ValueContext& context) {
    Json json = Json::object();
    for (const auto& [key, value] : map) json[key] = writeValue(value, context);
    return json;
}

}  // namespace gxhost
