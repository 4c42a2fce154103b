/*
 * Writes GxData values back out in the same entry shape the reader accepts. writeValue finds the
 * object's class by trying each class in the value-class list with dynamic_cast. writeFields then
 * streams "class", the class's fields and "indices" through a JsonStream. writeEntries does this
 * for every key of a map, and valueDocument renders one value to text and parses it back into a
 * Json.
 */
#include "host/ValueWriter.h"

#include <gxplatform/Scene.h>

#include <sstream>
#include <type_traits>

#include "runtime/ValueClasses.h"

namespace gxhost {
namespace {

// The writer of one element of each class's "value" and "values".
Json writeElement(bool value, const ValueContext&) { return Json(value); }
Json writeElement(std::int32_t value, const ValueContext&) { return Json(value); }
Json writeElement(float value, const ValueContext&) { return writeFloat(value); }
Json writeElement(double value, const ValueContext&) { return writeDouble(value); }
Json writeElement(const Imath::V3d& value, const ValueContext&) { return writeVector(value); }
Json writeElement(const Imath::M44d& value, const ValueContext&) { return writeMatrix(value); }
Json writeElement(const std::string& text, const ValueContext&) { return Json(text); }

// A scene object is written by its node name, the form readSceneReference looks up.
Json writeElement(const MObject& object, const ValueContext&) {
    return object.isNull() ? Json(nullptr) : Json(gxplatform::nodeName(object));
}

Json writeElement(const MPlug& plug, const ValueContext&) {
    if (plug.isNull()) return nullptr;
    return Json{{"node", gxplatform::nodeName(plug.node())}, {"attribute", gxplatform::plugAttribute(plug)}};
}

// A pointer is written as the first name in the context with the same address. Null gives "null",
// and an address with no name gives "unknown".
Json writeElement(void* pointer, const ValueContext& context) {
    if (!pointer) return "null";
    for (const auto& named : context.pointers)
        if (named.second == pointer) return named.first;
    return "unknown";
}

void writeIndices(JsonStream& out, const GxData& value) {
    out.key("indices");
    out.beginArray(true);
    // Indices are written for every value, so an empty list still appears as [].
    for (const std::int32_t index : value.indices) out.scalar(index);
    out.endArray();
}

template <class T>
void writeFields(JsonStream& out, const T& value, const ValueContext& context) {
    out.key("class");
    out.scalar(T::className);
    if constexpr (std::is_same_v<T, GxCompound>) {
        out.key("values");
        out.beginArray(false);
        for (const auto& element : value.values) writeEntries(out, element, context);
        out.endArray();
    } else {
        // Array classes write "value" as well as "values".
        out.key("value");
        out.document(writeElement(value.value, context));
        if constexpr (HasValues<T>::value) {
            // Scalars on one line; vectors and matrices one per line.
            using Element = typename decltype(value.values)::value_type;
            out.key("values");
            // Arithmetic and string elements share one line; vectors, matrices and scene
            // references get a line each.
            out.beginArray(std::is_arithmetic_v<Element> || std::is_same_v<Element, std::string>);
            for (const auto& element : value.values) out.document(writeElement(element, context));
            out.endArray();
        }
    }
    writeIndices(out, value);
}

}  // namespace

void writeValue(JsonStream& out, const std::shared_ptr<GxData>& value, const ValueContext& context) {
    out.beginObject();
    const GxData* data = value.get();
    // A null pointer skips the visit and is written as {"class": null}, the entry the reader turns
    // back into no value. An object of no listed class gets "unknown".
    const bool known = data && visitValueClasses([&](auto tag, std::int32_t) {
                           using T = typename decltype(tag)::Type;
                           const T* typed = dynamic_cast<const T*>(data);
                           if (typed) writeFields(out, *typed, context);
                           return typed != nullptr;
                       });
    if (!known) {
        out.key("class");
        out.scalar(data ? Json("unknown") : Json(nullptr));
    }
    out.endObject();
}

void writeEntries(JsonStream& out, const AttributeMap& map, const ValueContext& context) {
    out.beginObject();
    for (const auto& [key, value] : map) {
        out.key(key);
        writeValue(out, value, context);
    }
    out.endObject();
}

Json valueDocument(const std::shared_ptr<GxData>& value, const ValueContext& context) {
    std::ostringstream text;
    JsonStream out(text);
    writeValue(out, value, context);
    // Going through text reuses the streaming writer, so the Json returned has the same fields
    // writeValue streams.
    return Json::parse(text.str());
}

}  // namespace gxhost
