#pragma once
// The names and map keys of the eyelid node's attributes, one pair per row of
// BlinkShaperAttributes.def. A key is the node word, the sub-node and the attribute name
// joined by two underscores; the children of eyesData keep the sub-node "eyes" and do not
// carry the compound's name. The names are what the solver passes to findPlug and child
// lookups.
#include "runtime/AttributeTable.h"

namespace blinkShaper {

// Each constant is named after its attribute, and the compiler holds every row to that.
namespace name {

#define BLINK_SHAPER_NAME(Id, attribute)      \
    constexpr const char* k##Id = #attribute; \
    static_assert(isCapitalised(#Id, #attribute), "name::k" #Id " must be named after " #attribute);
#define BLINK_SHAPER_ATTRIBUTE(Id, attribute, subNode, Class, flags) BLINK_SHAPER_NAME(Id, attribute)
#define BLINK_SHAPER_EYE_CHILD(Id, attribute) BLINK_SHAPER_NAME(Id, attribute)
#include "nodes/blinkShaper/shell/BlinkShaperAttributes.def"
#undef BLINK_SHAPER_NAME

}  // namespace name

namespace key {

#define BLINK_SHAPER_ATTRIBUTE(Id, attribute, subNode, Class, flags) \
    constexpr const char* k##Id = "blinkShaper__" subNode #attribute;
#define BLINK_SHAPER_EYE_CHILD(Id, attribute) constexpr const char* k##Id = "blinkShaper__eyes__" #attribute;
#include "nodes/blinkShaper/shell/BlinkShaperAttributes.def"

}  // namespace key

}  // namespace blinkShaper
