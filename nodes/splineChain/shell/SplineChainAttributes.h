#pragma once
// The curve-chain node's attributes as the rows of SplineChainAttributes.def give them:
// the map keys, and the table from which declareAttributes and checkAttributes work
// (SplineChainAttributes.cpp).
#include "runtime/AttributeTable.h"

namespace splineChain {

// The attribute map keys, "splineChain__<name>": key::kNumControls, key::kPins, ...
namespace key {

#define SPLINE_CHAIN_ATTRIBUTE(member, Constant, ...) constexpr const char* k##Constant = "splineChain__" #member;
#include "nodes/splineChain/shell/SplineChainAttributes.def"

}  // namespace key

// One row per attribute, in declaration order, each filled field by field from its row.
inline constexpr AttributeRow kAttributes[] = {
#define SPLINE_CHAIN_ATTRIBUTE(member, Constant, ValueClass, typeCode, flagBits, number, minimum, maximum, text) \
    [] {                                                                                                         \
        AttributeRow row{};                                                                                      \
        row.name = #member;                                                                                      \
        row.key = key::k##Constant;                                                                              \
        row.type = typeCode;                                                                                     \
        row.flags = flagBits;                                                                                    \
        row.defaultValue = number;                                                                               \
        row.min = minimum;                                                                                       \
        row.max = maximum;                                                                                       \
        row.defaultText = text;                                                                                  \
        return row;                                                                                              \
    }(),
#include "nodes/splineChain/shell/SplineChainAttributes.def"
};

}  // namespace splineChain
