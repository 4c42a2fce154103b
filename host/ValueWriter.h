#pragma once
// Value objects written as the entries a case reads (ValueReader.h), so a result's
// entry can be pasted into a case.
#include "CaseJson.h"
#include "CaseValues.h"

#include "runtime/GxValues.h"

#include <memory>

namespace gxhost {

// {"class": ..., "value": ..., "values": [...], "indices": [...]}, with the fields of the
// value's class; {"class": null} for an entry that holds no value.
Json writeValue(const std::shared_ptr<GxData>& value, const ValueContext& context);
// Every entry of the map by key, in the map's order.
Json writeEntries(const AttributeMap& map, const ValueContext& context);

}  // namespace gxhost
