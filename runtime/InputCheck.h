#pragma once
// The presence-and-class check that every node's checkAttributes makes, without reading
// a value: the host flags "DEBUG_MODE", "CACHE_ATTRIBUTES" and "ENVELOPE" ("SOA_ENABLED"
// is left to run), then every input row of the node's table in table order, each for the
// value class that its type names. Outputs, and types without a value class (a NURBS
// curve, read through plugs), are left out; so are the children of a compound.
#include <maya/MObject.h>

#include <memory>
#include <string>

#include "runtime/AttributeMap.h"
#include "runtime/AttributeTable.h"
#include "runtime/GxValues.h"

// The entry under `key` as the class that `type` names, after the typed fetch with its
// messages: null after a reported fault, and for a type that names no class.
std::shared_ptr<GxData> fetchDeclaredClass(const AttributeMap& values, const std::string& key, std::int32_t type,
                                           const MObject& node);

// Every fetched value is held until the check ends. False after the first fault, which
// is reported with the fetch message naming `node`.
bool checkDeclaredInputs(const AttributeMap& values, AttributeRows rows, const MObject& node);
