#pragma once
// The eyelid node's typed inputs, expanded from BlinkShaperAttributes.def: the top-level
// values, held until run returns, and one eye's values, held for the eye's turn of a
// pass. A fetch reports the first fault with the fetch message naming `node` and returns
// false; the values before it stay fetched.
#include <maya/MObject.h>

#include <initializer_list>
#include <memory>

#include "runtime/AttributeMap.h"
#include "runtime/GxValues.h"

namespace blinkShaper {

// The top-level inputs; `time` is fetched for its presence and class only.
struct EyelidInputs {
#define BLINK_SHAPER_ATTRIBUTE(Id, attribute, subNode, Class, flags) std::shared_ptr<Class> attribute;
#include "nodes/blinkShaper/shell/BlinkShaperAttributes.def"
};

// Fetches them in declaration order.
bool fetchEyelidInputs(const AttributeMap& values, const MObject& node, EyelidInputs& inputs);

// The entries of an eye's element map: the children of eyesData that hold a value.
enum class EyeEntry {
#define BLINK_SHAPER_EYE_VALUE(Id, attribute, ...) k##Id,
#include "nodes/blinkShaper/shell/BlinkShaperAttributes.def"
};

// One eye's values, one member per entry; an entry that was not fetched is null.
struct EyeValues {
#define BLINK_SHAPER_EYE_VALUE(Id, attribute, Class, ...) std::shared_ptr<Class> attribute;
#include "nodes/blinkShaper/shell/BlinkShaperAttributes.def"
};

// Fetches `entries` of the eye's element map `element` in the order given, each into its
// member of `values`.
bool fetchEyeValues(const AttributeMap& element, const MObject& node, std::initializer_list<EyeEntry> entries,
                    EyeValues& values);

// The same without a message: an entry that is missing or of another class leaves its
// member null.
void peekEyeValues(const AttributeMap& element, std::initializer_list<EyeEntry> entries, EyeValues& values);

}  // namespace blinkShaper
