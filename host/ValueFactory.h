#pragma once
// Values the host makes for a node's declared attributes and for its own flags.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/AttributeDecl.h"
#include "runtime/GxValues.h"

namespace gxhost {

// The host flags every run and checkAttributes receives.
struct HostFlags {
    std::int32_t debugMode = 0;
    bool cacheAttributes = true;
    float envelope = 1.0f;
    bool soaEnabled = false;
};

// The printed class name of a declaration type; empty for a type without a value class.
std::string valueClassOf(std::int32_t type);
// A new value of the class `className` ("GxInt", ...); null for an unknown name.
std::shared_ptr<GxData> makeValueOfClass(const std::string& className);
// The class name of `value` ("GxInt", ...); null for no value or a class the host does not know.
const char* classNameOf(const GxData* value);
// A new value of class T holding `value`.
template <class T, class V>
std::shared_ptr<T> valueHolding(V value) {
    auto made = std::make_shared<T>();
    made->value = std::move(value);
    return made;
}
// A value of the declaration's class holding its default; null for a NURBS curve.
std::shared_ptr<GxData> makeDefaultValue(const AttributeDecl& declaration);

// The defaults of one element of a compound: one entry per child declaration.
AttributeMap buildElementMap(const AttributeDecl& compound);

// One entry per declaration (children of a compound are not entries of their own),
// plus "DEBUG_MODE", "CACHE_ATTRIBUTES", "ENVELOPE" and "SOA_ENABLED".
AttributeMap buildAttributeMap(const std::vector<AttributeDecl>& declarations, const HostFlags& flags);
void setHostFlags(AttributeMap& map, const HostFlags& flags);

}  // namespace gxhost
