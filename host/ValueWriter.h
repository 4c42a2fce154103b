#pragma once
// Value objects written as the entries a case reads (ValueReader.h), so a result's
// entry can be pasted into a case.
#include <memory>

#include "host/CaseJson.h"
#include "host/CaseValues.h"
#include "host/JsonStream.h"
#include "runtime/GxValues.h"

namespace gxhost {

// {"class": ..., "value": ..., "values": [...], "indices": [...]}, with the fields of the
// value's class; {"class": null} for an entry that holds no value.
void writeValue(JsonStream& out, const std::shared_ptr<GxData>& value, const ValueContext& context);
// Every entry of the map by key, in the map's order.
void writeEntries(JsonStream& out, const AttributeMap& map, const ValueContext& context);
// One entry as a document of its own, for a record that holds it.
Json valueDocument(const std::shared_ptr<GxData>& value, const ValueContext& context);

}  // namespace gxhost
