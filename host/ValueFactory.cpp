#include "host/ValueFactory.h"

#include "runtime/HostFlags.h"
#include "runtime/ValueClasses.h"

namespace gxhost {

std::string valueClassOf(std::int32_t type) {
    std::string name;
    visitValueClasses([&](auto tag, std::int32_t declarationType) {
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
        if (!dynamic_cast<const T*>(value)) return false;
        name = T::className;
        return true;
    });
    return name;
}

std::shared_ptr<GxData> makeDefaultValue(const AttributeDecl& declaration) {
    const double d = declaration.defaultValue[0];
    switch (declaration.type) {
        case kBoolean: {
            auto v = std::make_shared<GxBoolean>();
            v->value = d != 0.0;
            return v;
        }
        case kInt: {
            auto v = std::make_shared<GxInt>();
            v->value = static_cast<std::int32_t>(d);
            return v;
        }
        case kFloat: {
            auto v = std::make_shared<GxFloat>();
            v->value = static_cast<float>(d);
            return v;
        }
        case kDouble: {
            auto v = std::make_shared<GxDouble>();
            v->value = d;
            return v;
        }
        case kVector: {
            auto v = std::make_shared<GxVector>();
            v->value = Imath::V3d(d, declaration.defaultValue[1], declaration.defaultValue[2]);
            return v;
        }
        case kString: {
            auto v = std::make_shared<GxString>();
            v->value = declaration.defaultString;
            return v;
        }
        default:
            return makeValueOfClass(valueClassOf(declaration.type));
    }
}

void setHostFlags(AttributeMap& map, const HostFlags& flags) {
    auto debug = std::make_shared<GxInt>();
    debug->value = flags.debugMode;
    auto cache = std::make_shared<GxBoolean>();
    cache->value = flags.cacheAttributes;
    auto envelope = std::make_shared<GxFloat>();
    envelope->value = flags.envelope;
    auto soa = std::make_shared<GxBoolean>();
    soa->value = flags.soaEnabled;
    map[hostFlag::kDebugMode] = debug;
    map[hostFlag::kCacheAttributes] = cache;
    map[hostFlag::kEnvelope] = envelope;
    map[hostFlag::kSoaEnabled] = soa;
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
