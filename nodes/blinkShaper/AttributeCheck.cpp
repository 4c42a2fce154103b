// The presence-and-class check of the node's inputs, without reading a value.
#include <iterator>
#include <memory>

#include "nodes/blinkShaper/BlinkShaperAttributes.h"
#include "nodes/blinkShaper/MyNode.h"
#include "runtime/AttributeFetch.h"
#include "runtime/HostFlags.h"

namespace {

using HeldValue = std::shared_ptr<GxData>;

// The entry under `key` as the value class that the declared type names; null after
// a reported fault.
HeldValue fetchDeclaredClass(const AttributeMap& values, const char* key, std::int32_t type, const MObject& node) {
    switch (type) {
        case kBoolean:
            return fetchAttribute<GxBoolean>(values, key, node);
        case kInt:
            return fetchAttribute<GxInt>(values, key, node);
        case kFloat:
            return fetchAttribute<GxFloat>(values, key, node);
        case kDouble:
            return fetchAttribute<GxDouble>(values, key, node);
        case kVector:
            return fetchAttribute<GxVector>(values, key, node);
        case kMatrix:
            return fetchAttribute<GxMatrix>(values, key, node);
        case kMesh:
            return fetchAttribute<GxMesh>(values, key, node);
        case kNurbsSurface:
            return fetchAttribute<GxNurbsSurface>(values, key, node);
        case kCompound:
            return fetchAttribute<GxCompound>(values, key, node);
        case kMessage:
            return fetchAttribute<GxMessage>(values, key, node);
        // kNurbsCurve has no value class; no checked entry is declared with it.
        case kString:
        default:
            return fetchAttribute<GxString>(values, key, node);
    }
}

// The host flags that the check covers, in order; "SOA_ENABLED" is left to run.
struct FlagRow {
    const char* key;
    std::int32_t type;
};
constexpr FlagRow kCheckedFlags[] = {
    {hostFlag::kDebugMode, kInt},
    {hostFlag::kCacheAttributes, kBoolean},
    {hostFlag::kEnvelope, kFloat},
};

}  // namespace

// The host flags, then every top-level input in declaration order; the entries of the
// eye compound are left to run. Every value is held until the check ends.
GxStatus MyNode::checkAttributes(AttributeMap& values) {
    std::vector<HeldValue> held;
    held.reserve(std::size(kCheckedFlags) + blinkShaper::kTopLevelCount);
    for (const auto& flag : kCheckedFlags) {
        held.push_back(fetchDeclaredClass(values, flag.key, flag.type, thisMObject));
        if (!held.back()) return kFailure;
    }
    for (const auto& row : blinkShaper::kTopLevelAttributes) {
        if (row.isOutput) continue;
        held.push_back(fetchDeclaredClass(values, row.key, row.type, thisMObject));
        if (!held.back()) return kFailure;
    }
    attributesChanged = false;
    return kSuccess;
}
