/*
 * Turns a case's outcome into JSON. Small records (operations, draw calls, messages) are built as
 * whole Json values. writeResult streams the full result through JsonStream in a fixed key order:
 * operations, values, messages, deformer. This way the value map and the point list are never held
 * as one document.
 */
#include "host/ResultWriter.h"

#include "host/JsonStream.h"
#include "host/ValueWriter.h"

namespace gxhost {
namespace {

Json writeColor(const MColor& color) {
    return Json::array({writeFloat(color.r), writeFloat(color.g), writeFloat(color.b), writeFloat(color.a)});
}

Json writePoint(const MPoint& point) {
    return Json::array({writeDouble(point.x), writeDouble(point.y), writeDouble(point.z), writeDouble(point.w)});
}

Json writeDrawCall(const MHWRender::MUIDrawManager::RecordedCall& call) {
    Json json = Json::object();
    // Only a setColor call carries a color; every other recorded kind is written as a lineStrip
    // with its points and its draw2D flag.
    if (call.kind == MHWRender::MUIDrawManager::RecordedCall::kSetColor) {
        json["call"] = "setColor";
        json["color"] = writeColor(call.color);
        return json;
    }
    json["call"] = "lineStrip";
    json["points"] = Json::array();
    for (const auto& point : call.points) json["points"].push_back(writePoint(point));
    json["draw2D"] = call.draw2D;
    return json;
}

}  // namespace

Json operationRecord(const std::string& operation, std::optional<int> status) {
    Json record = Json::object();
    record["operation"] = operation;
    // An empty optional becomes JSON null rather than a missing field, so every record has both
    // keys.
    record["status"] = status ? Json(*status) : Json(nullptr);
    return record;
}

Json writeDrawCalls(const std::vector<MHWRender::MUIDrawManager::RecordedCall>& calls) {
    Json json = Json::array();
    for (const auto& call : calls) json.push_back(writeDrawCall(call));
    return json;
}

Json messageRecord(const gxplatform::LoggedMessage& message) {
    Json record = Json{{"channel", message.channel}, {"text", message.text}};
    if (message.channel == "python") record["displayEnabled"] = message.displayEnabled;
    return record;
}

void writeResult(std::ostream& out, const Json& operations, const AttributeMap& values,
                 const DeformAttributes& deformRecord, const std::vector<gxplatform::LoggedMessage>& messages,
                 const ValueContext& context) {
    // Each begin below is closed in reverse order, matching the stack of open levels the stream
    // keeps.
    JsonStream json(out);
    json.beginObject();
    json.key("operations");
    json.document(operations);
    json.key("values");
    writeEntries(json, values, context);
    json.key("messages");
    // The elements are not plain values, so each message record is laid out over several lines.
    json.beginArray(false);
    for (const auto& message : messages) json.document(messageRecord(message));
    json.endArray();
    json.key("deformer");
    json.beginObject();
    json.key("points");
    json.beginArray(false);
    for (const auto& point : deformRecord.points) json.document(writeVector(point));
    json.endArray();
    json.endObject();
    json.endObject();
}

}  // namespace gxhost
