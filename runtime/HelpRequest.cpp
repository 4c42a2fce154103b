#include "runtime/HelpRequest.h"

#include <string>

#include "runtime/GxNode.h"
#include "runtime/GxValues.h"
#include "runtime/Messages.h"
#include "runtime/ReportError.h"

namespace {

struct HostRecord {
    const char* key;
    const char* invalidText;
};

constexpr HostRecord kHostRecords[] = {
    {"GET_ATTRIBUTES_PTR", "Invalid GetAttributes"},
    {"RUN_ATTRIBUTES_PTR", "Invalid RunAttributes"},
    {"DEFORM_ATTRIBUTES_PTR", "Invalid DeformAttributes"},
};

// The node named in messages: the one "GX_NODE_PTR" points to, or a null object when
// that entry is missing, of another class or null. Read only to compose a message, so a
// request that needs none never touches what the pointer points to.
std::string requestingNodeName(const AttributeMap& map) {
    const auto entry = map.find("GX_NODE_PTR");
    if (entry == map.end()) return nodeNameOf(MObject());
    const auto pointer = std::dynamic_pointer_cast<GxPtr>(entry->second);
    if (!pointer || !pointer->value) return nodeNameOf(MObject());
    return nodeNameOf(static_cast<const GxNode*>(pointer->value)->thisMObject);
}

// The host record under `record.key`, or null after reporting why it is unusable.
std::shared_ptr<GxPtr> hostRecord(const AttributeMap& map, const HostRecord& record, const char* source,
                                  const char* line) {
    const auto entry = map.find(record.key);
    if (entry == map.end()) {
        reportError(cannotFindMessage(requestingNodeName(map), record.key, GxPtr::className));
        return nullptr;
    }
    auto pointer = std::dynamic_pointer_cast<GxPtr>(entry->second);
    if (!pointer) {
        reportError(invalidTypeMessage(requestingNodeName(map), record.key, GxPtr::className));
        return nullptr;
    }
    if (!pointer->value) {
        reportError(assertMessage(requestingNodeName(map), source, line, record.invalidText));
        return nullptr;
    }
    return pointer;
}

int answer(AttributeMap& map, const char* source, const char* line) {
    // "HELP" and "NODE_NAME" carry nothing the reply depends on.
    std::shared_ptr<GxPtr> held[3];
    for (int i = 0; i < 3; ++i) {
        held[i] = hostRecord(map, kHostRecords[i], source, line);
        if (!held[i]) return 1;
    }
    map["OUTPUT"] = std::make_shared<GxString>("Commands: ");
    return 0;
}

}  // namespace

int answerHelpRequest(AttributeMap& map, const char* source, const char* line) noexcept {
    try {
        return answer(map, source, line);
    } catch (...) {
        return 1;
    }
}
