#include "ResultWriter.h"

#include "ValueWriter.h"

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

std::string scalarText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

bool holdsOnlyScalars(const Json& array) {
    for (const auto& element : array)
        if (element.is_structured()) return false;
    return true;
}

// Two blanks per level, one member or element per line, except that an array of plain
// values (a vector, a matrix, a list of numbers) stays on one line.
void appendText(std::string& text, const Json& json, int depth) {
    if (!json.is_structured()) {
        text += scalarText(json);
        return;
    }
    const bool object = json.is_object();
    if (json.empty()) {
        text += object ? "{}" : "[]";
        return;
    }
    const bool oneLine = !object && holdsOnlyScalars(json);
    const std::string inner = oneLine ? "" : "\n" + std::string(2 * (depth + 1), ' ');
    text += object ? "{" : "[";
    bool first = true;
    for (const auto& item : json.items()) {
        text += first ? inner : "," + (oneLine ? std::string(" ") : inner);
        first = false;
        if (object) text += scalarText(Json(item.key())) + ": ";
        appendText(text, item.value(), depth + 1);
    }
    text += oneLine ? "" : "\n" + std::string(2 * depth, ' ');
    text += object ? "}" : "]";
}

}  // namespace

Json operationRecord(const std::string& operation, std::optional<int> status) {
    Json record = Json::object();
    record["operation"] = operation;
    record["status"] = status ? Json(*status) : Json(nullptr);
    return record;
}

Json writeDrawCalls(const std::vector<MHWRender::MUIDrawManager::RecordedCall>& calls) {
    Json json = Json::array();
    for (const auto& call : calls) json.push_back(writeDrawCall(call));
    return json;
}

Json writeMessages(const std::vector<gxplatform::LoggedMessage>& messages) {
    Json json = Json::array();
    for (const auto& message : messages) {
        Json entry = Json{{"channel", message.channel}, {"text", message.text}};
        if (message.channel == "python") entry["displayEnabled"] = message.displayEnabled;
        json.push_back(entry);
    }
    return json;
}

Json writeResult(const Json& operations, const AttributeMap& values, const DeformAttributes& deformRecord,
                 const std::vector<gxplatform::LoggedMessage>& messages, const ValueContext& context) {
    Json points = Json::array();
    for (const auto& point : deformRecord.points) points.push_back(writeVector(point));
    Json result = Json::object();
    result["operations"] = operations;
    result["values"] = writeEntries(values, context);
    result["messages"] = writeMessages(messages);
    result["deformer"] = Json{{"points", points}};
    return result;
}

std::string resultText(const Json& result) {
    std::string text;
    appendText(text, result, 0);
    return text + "\n";
}

}  // namespace gxhost
