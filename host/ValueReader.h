#pragma once
// Value entries of a case, read into the host's value objects. An entry is
//   {"class": "GxDouble", "value": ..., "values": [...], "indices": [...]}
// with the fields its class carries; {"class": null} is an entry holding no value and
// {"removed": true} takes the entry out of the map.
#include <memory>
#include <string>
#include <vector>

#include "host/CaseJson.h"
#include "host/CaseValues.h"
#include "runtime/AttributeDecl.h"
#include "runtime/GxValues.h"

namespace gxhost {

// One entry of a "values" object, ready to be laid over a map.
struct EntryChange {
    std::string key;
    bool removed = false;
    std::shared_ptr<GxData> value;  // empty for an entry that holds no value
};

// Reads one entry; null for {"class": null}. A compound's elements start from the
// defaults of `declaration`'s children when it declares a compound.
std::shared_ptr<GxData> readValue(const Json& entry, const std::string& path, const ValueContext& context,
                                  const AttributeDecl* declaration = nullptr);

// Reads every entry of a "values" object; `declarations` (may be null) give the compounds' defaults.
std::vector<EntryChange> readEntries(const Json& entries, const std::string& path, const ValueContext& context,
                                     const std::vector<AttributeDecl>* declarations);
void applyEntries(AttributeMap& map, const std::vector<EntryChange>& changes);

}  // namespace gxhost
