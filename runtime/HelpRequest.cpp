#include "runtime/HelpRequest.h"

#include "runtime/AttributeFetch.h"
#include "runtime/GxNode.h"
#include "runtime/GxValues.h"

#include <string>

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
// that entry is missing, of another class or null.
MObject requestingNode(const AttributeMap& map) {
    const auto entry = map.find("GX_NODE_PTR");
    if (entry == map.end()) return MObject();
    const auto pointer = std::dynamic_pointer_cast<GxPtr>(entry->second);
    if (!pointer || !pointer->value) return MObject();
    return static_cast<const GxNode*>(pointer->value)->thisMObject;
}

int answer(AttributeMap& map, const char* source, const char* line) {
    // "HELP" and "NODE_NAME" carry nothing the reply depends on.
    const MObject node = requestingNode(map);

    std::shared_ptr<GxPtr> held[3];
    for (int i = 0; i < 3; ++i) {
        held[i] = fetchAttribute<GxPtr>(map, kHostRecords[i].key, node);
        if (!held[i]) return 1;
        if (!held[i]->value) {
            reportAssert(node, source, line, kHostRecords[i].invalidText);
            return 1;
        }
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
