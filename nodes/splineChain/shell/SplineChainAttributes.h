#pragma once
// The curve-chain node's attributes as the rows of SplineChainAttributes.def give them:
// the map keys, and the table from which declareAttributes and checkAttributes work
// (SplineChainAttributes.cpp).
#include "runtime/AttributeTable.h"
#include "runtime/GxValues.h"
#include "runtime/ValueClasses.h"

namespace splineChain {

// The attribute map keys, "splineChain__<member>": key::kNumControls, key::kPins, ...
// Each constant is named after its attribute, and the compiler holds every row to that.
namespace key {

#define SPLINE_CHAIN_ATTRIBUTE(member, Constant, ...)            \
    constexpr const char* k##Constant = "splineChain__" #member; \
    static_assert(isCapitalised(#Constant, #member), "key::k" #Constant " must be named after " #member);
#include "nodes/splineChain/shell/SplineChainAttributes.def"

}  // namespace key

// One row per attribute, in declaration order.
inline constexpr AttributeRow kAttributes[] = {
#define SPLINE_CHAIN_ATTRIBUTE(member, Constant, ValueClass, flags, defaultValue, min, max, defaultText) \
    {#member, key::k##Constant, declarationTypeOf<ValueClass>(), flags, defaultValue, min, max, defaultText},
#include "nodes/splineChain/shell/SplineChainAttributes.def"
};

}  // namespace splineChain
