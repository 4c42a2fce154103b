/*
 * Builds the host's default values. valueClassOf and makeValueOfClass go from a declaration type
 * to a class name, then to a fresh object, by walking the value-class list. makeDefaultValue fills
 * in a declaration's default, and buildAttributeMap collects one entry per declaration before
 * laying the host flags on top.
 */
#include "host/ValueFactory.h"

#include "runtime/HostFlags.h"
#include "runtime/ValueClasses.h"

namespace gxhost {

std::string valueClassOf(std::int32_t type) {
    std::string name;
    visitValueClasses([&](auto tag, std::int32_t declarationType) {
        // GxPtr sits in the list under kHostOnlyClass, so a type of -1 must not resolve to it;
        // such a type yields an empty name.
        if (declarationType != type || type == kHostOnlyClass) return false;
        name = decltype(tag)::Type::className;
        return true;
    });
    return name;
}

std::shared_ptr<GxData> makeValueOfClass(const std::string& className) {
    std::shared_ptr<GxData> value;
    visitValueClasses([&](auto tag, std::int32_t) {
        using T = typename decltype(tag)::Type;
        if (className != T::className) return false;
        value = std::make_shared<T>();
        return true;
    });
    return value;
}

const char* classNameOf(const GxData* value) {
    const char* name = nullptr;
    visitValueClasses([&](auto tag, std::int32_t) {
        using T = typename decltype(tag)::Type;
        // The first class in list order that the object casts to wins.
        if (!dynamic_cast<const T*>(value)) return false;
        name = T::className;
        return true;
    });
    return name;
}

std::shared_ptr<GxData> makeDefaultValue(const AttributeDecl& declaration) {
    // Scalars and vectors read defaultValue[0], plus [1] and [2] for a vector. An int truncates,
    // so a default of 2.7 becomes 2, and a boolean is true for any nonzero number.
    const double* d = declaration.defaultValue;
    switch (declaration.type) {
        case kBoolean:
            return valueHolding<GxBoolean>(d[0] != 0.0);
        case kInt:
            return valueHolding<GxInt>(static_cast<std::int32_t>(d[0]));
        case kFloat:
            return valueHolding<GxFloat>(static_cast<float>(d[0]));
        case kDouble:
            return valueHolding<GxDouble>(d[0]);
        case kVector:
            return valueHolding<GxVector>(Imath::V3d(d[0], d[1], d[2]));
        case kString:
            return valueHolding<GxString>(declaration.defaultString);
        default:
            // Other classes start as a fresh object of their class; when no class is found the
            // result is null, and the builders below leave such a declaration out of the map.
            return makeValueOfClass(valueClassOf(declaration.type));
    }
}

void setHostFlags(AttributeMap& map, const HostFlags& flags) {
    map[hostFlag::kDebugMode] = valueHolding<GxInt>(flags.debugMode);
    map[hostFlag::kCacheAttributes] = valueHolding<GxBoolean>(flags.cacheAttributes);
    map[hostFlag::kEnvelope] = valueHolding<GxFloat>(flags.envelope);
    map[hostFlag::kSoaEnabled] = valueHolding<GxBoolean>(flags.soaEnabled);
}

AttributeMap buildElementMap(const AttributeDecl& compound) {
    AttributeMap element;
    for (const auto& child : compound.children)
        if (auto value = makeDefaultValue(child)) element[child.key] = value;
    return element;
}

AttributeMap buildAttributeMap(const std::vector<AttributeDecl>& declarations, const HostFlags& flags) {
    AttributeMap map;
    for (const auto& declaration : declarations)
        if (auto value = makeDefaultValue(declaration)) map[declaration.key] = value;
    setHostFlags(map, flags);
    return map;
}

}  // namespace gxhost
