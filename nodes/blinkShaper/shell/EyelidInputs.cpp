// The fetch of the eyelid node's typed inputs.
#include "nodes/blinkShaper/shell/EyelidInputs.h"

#include <type_traits>

#include "nodes/blinkShaper/shell/BlinkShaperKeys.h"
#include "runtime/AttributeFetch.h"

namespace blinkShaper {

namespace {

// Calls `take(key, member)` with the map key of `entry` and its member of `values`;
// returns what `take` returns.
template <class Take>
bool takeEntry(EyeEntry entry, EyeValues& values, Take&& take) {
    // There is one case per BLINK_SHAPER_EYE_VALUE row, the same rows that make EyeEntry and
    // EyeValues, so each enumerator meets its own key and member.
    switch (entry) {
#define BLINK_SHAPER_EYE_VALUE(Id, attribute, ...) \
    case EyeEntry::k##Id:                          \
        return take(key::k##Id, values.attribute);
#include "nodes/blinkShaper/shell/BlinkShaperAttributes.def"
    }
    // This is reached only for a value outside the enumerators, and it counts as a failed take.
    return false;
}

}  // namespace

// Each top-level row expands to one fetchInto; the first failure returns at once, leaving earlier
// members filled and later ones as they were.
bool fetchEyelidInputs(const AttributeMap& values, const MObject& node, EyelidInputs& inputs) {
#define BLINK_SHAPER_ATTRIBUTE(Id, attribute, subNode, Class, flags) \
    if (!fetchInto(values, key::k##Id, node, inputs.attribute)) return false;
#include "nodes/blinkShaper/shell/BlinkShaperAttributes.def"
    return true;
}

bool fetchEyeValues(const AttributeMap& element, const MObject& node, std::initializer_list<EyeEntry> entries,
                    EyeValues& values) {
    // Each take is a fetchInto of the entry's key into that entry's member.
    const auto fetch = [&](const char* key, auto& member) { return fetchInto(element, key, node, member); };
    // A repeated entry is fetched again into the same member, and an empty list returns true with
    // nothing fetched.
    for (const EyeEntry entry : entries)
        if (!takeEntry(entry, values, fetch)) return false;
    return true;
}

void peekEyeValues(const AttributeMap& element, std::initializer_list<EyeEntry> entries, EyeValues& values) {
    const auto peek = [&](const char* key, auto& member) {
        // The class handed to valueOf is the element_type of the member's shared_ptr, so each
        // member is read as the class it holds.
        member = valueOf<typename std::decay_t<decltype(member)>::element_type>(element, key);
        // This always returns true, so every listed entry is tried whatever happened to the ones
        // before it.
        return true;
    };
    for (const EyeEntry entry : entries) takeEntry(entry, values, peek);
}

}  // namespace blinkShaper
