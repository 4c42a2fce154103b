#pragma once
// The node's attribute rows, one per row of BlinkShaperAttributes.def, read by field name
// (runtime/AttributeTable.h): the declarations handed to the host come from them, and so
// does the check of the top-level inputs, each for the value class that its type names.
#include "nodes/blinkShaper/shell/BlinkShaperKeys.h"
#include "runtime/AttributeTable.h"
#include "runtime/GxValues.h"
#include "runtime/ValueClasses.h"

namespace blinkShaper {

// The top-level attributes, in declaration order; the compound row takes the eye rows
// as its children.
inline constexpr AttributeRow kTopLevelAttributes[] = {
#define BLINK_SHAPER_ATTRIBUTE(Id, attribute, subNode, Class, flags) \
    {name::k##Id, key::k##Id, declarationTypeOf<Class>(), flags},
#include "nodes/blinkShaper/shell/BlinkShaperAttributes.def"
};

// The children of eyesData, in declaration order.
inline constexpr AttributeRow kEyeAttributes[] = {
#define BLINK_SHAPER_EYE_VALUE(Id, attribute, Class, flags, defaultValue, min, max) \
    {name::k##Id, key::k##Id, declarationTypeOf<Class>(), flags, defaultValue, min, max},
#define BLINK_SHAPER_EYE_CURVE(Id, attribute) {name::k##Id, key::k##Id, kNurbsCurve},
#include "nodes/blinkShaper/shell/BlinkShaperAttributes.def"
};

}  // namespace blinkShaper
