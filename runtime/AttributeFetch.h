#pragma once
// The typed fetch: takes one value out of the map as its expected class, or reports
// why it cannot. The node's name is looked up only when a message is composed.
#include <memory>
#include <string>

#include "runtime/GxValues.h"
#include "runtime/Messages.h"
#include "runtime/ReportError.h"

// A shared reference to the entry under `key` when it holds a T (or a class derived
// from T). Otherwise reports the missing-entry or wrong-class message naming `node`
// and returns null; an entry holding an empty pointer counts as the wrong class.
template <class T>
std::shared_ptr<T> fetchAttribute(const AttributeMap& map, const std::string& key, const MObject& node) {
    const auto entry = map.find(key);
    if (entry == map.end()) {
        reportError(cannotFindMessage(nodeNameOf(node), key, T::className));
        return nullptr;
    }
    std::shared_ptr<T> value = std::dynamic_pointer_cast<T>(entry->second);
    if (!value) reportError(invalidTypeMessage(nodeNameOf(node), key, T::className));
    return value;
}

// fetchAttribute into `slot`; false after a reported fault. Chained with && it fetches
// in order and stops at the first fault.
template <class T>
bool fetchInto(const AttributeMap& map, const std::string& key, const MObject& node, std::shared_ptr<T>& slot) {
    slot = fetchAttribute<T>(map, key, node);
    return slot != nullptr;
}

// The entry under `key` when it holds a T, without a message: null when it is missing
// or of another class.
template <class T>
std::shared_ptr<T> valueOf(const AttributeMap& map, const std::string& key) {
    const auto entry = map.find(key);
    return entry == map.end() ? nullptr : std::dynamic_pointer_cast<T>(entry->second);
}
