#pragma once
// The names and map keys of the eyelid node's attributes, one pair per row of
// BlinkShaperAttributes.def. A key is the node word, the sub-node and the attribute name
// joined by two underscores; the children of eyesData keep the sub-node "eyes" and do not
// carry the compound's name. The names are what the solver passes to findPlug and child
// lookups.

namespace blinkShaper {

namespace name {

#define BLINK_SHAPER_ATTRIBUTE(Id, attribute, subNode, Class, flags) constexpr const char* k##Id = #attribute;
#define BLINK_SHAPER_EYE_CHILD(Id, attribute) constexpr const char* k##Id = #attribute;
#include "nodes/blinkShaper/shell/BlinkShaperAttributes.def"

}  // namespace name

namespace key {

#define BLINK_SHAPER_ATTRIBUTE(Id, attribute, subNode, Class, flags) \
    constexpr const char* k##Id = "blinkShaper__" subNode #attribute;
#define BLINK_SHAPER_EYE_CHILD(Id, attribute) constexpr const char* k##Id = "blinkShaper__eyes__" #attribute;
#include "nodes/blinkShaper/shell/BlinkShaperAttributes.def"

}  // namespace key

}  // namespace blinkShaper
