// The shared presence-and-class check.
#include "runtime/InputCheck.h"

#include <vector>

#include "runtime/AttributeFetch.h"
#include "runtime/HostFlags.h"
#include "runtime/ValueClasses.h"

namespace {

// The visitor does nothing; only the value that visitDeclaredClass returns for this type is used.
bool namesAClass(std::int32_t type) {
    return visitDeclaredClass(type, [](auto) {});
}

}  // namespace

// The tag's Type selects the class for the typed fetch. If visitDeclaredClass does not call the
// visitor, value stays null.
std::shared_ptr<GxData> fetchDeclaredClass(const AttributeMap& values, const std::string& key, std::int32_t type,
                                           const MObject& node) {
    std::shared_ptr<GxData> value;
    visitDeclaredClass(type,
                       [&](auto tag) { value = fetchAttribute<typename decltype(tag)::Type>(values, key, node); });
    return value;
}

// Held pointers keep each fetched value alive until the check ends. The host flags are checked
// before the table rows, and the first failed row ends the check.
bool checkDeclaredInputs(const AttributeMap& values, AttributeRows rows, const MObject& node) {
    std::vector<std::shared_ptr<GxData>> held;
    const auto check = [&](const AttributeRow& row) {
        // Output rows and rows whose type names no class pass without any fetch.
        if ((row.flags & kOutput) || !namesAClass(row.type)) return true;
        held.push_back(fetchDeclaredClass(values, row.key, row.type, node));
        return held.back() != nullptr;
    };
    for (const AttributeRow& flag : hostFlag::kCheckedFlags)
        if (!check(flag)) return false;
    for (const AttributeRow& row : rows)
        if (!check(row)) return false;
    return true;
}
