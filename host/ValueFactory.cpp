#include "ValueFactory.h"

#include "runtime/HostFlags.h"

namespace gxhost {

std::string valueClassOf(std::int32_t type) {
    switch (type) {
        case kBoolean: return GxBoolean::className;
        case kInt: return GxInt::className;
        case kFloat: return GxFloat::className;
        case kDouble: return GxDouble::className;
        case kVector: return GxVector::className;
        case kMatrix: return GxMatrix::className;
        case kMesh: return GxMesh::className;
        case kNurbsSurface: return GxNurbsSurface::className;
        case kCompound: return GxCompound::className;
        case kMessage: return GxMessage::className;
        case kString: return GxString::className;
        default: return std::string();
    }
}

std::shared_ptr<GxData> makeValueOfClass(const std::string& className) {
    if (className == GxBoolean::className) return std::make_shared<GxBoolean>();
    if (className == GxInt::className) return std::make_shared<GxInt>();
    if (className == GxFloat::className) return std::make_shared<GxFloat>();
    if (className == GxDouble::className) return std::make_shared<GxDouble>();
    if (className == GxVector::className) return std::make_shared<GxVector>();
    if (className == GxMatrix::className) return std::make_shared<GxMatrix>();
    if (className == GxMesh::className) return std::make_shared<GxMesh>();
    if (className == GxNurbsSurface::className) return std::make_shared<GxNurbsSurface>();
    if (className == GxCompound::className) return std::make_shared<GxCompound>();
    if (className == GxMessage::className) return std::make_shared<GxMessage>();
    if (className == GxString::className) return std::make_shared<GxString>();
    if (className == GxPtr::className) return std::make_shared<GxPtr>();
    return nullptr;
}

std::shared_ptr<GxData> makeDefaultValue(const AttributeDecl& declaration) {
    const double d = declaration.defaultValue[0];
    switch (declaration.type) {
        case kBoolean: { auto v = std::make_shared<GxBoolean>(); v->value = d != 0.0; return v; }
        case kInt: { auto v = std::make_shared<GxInt>(); v->value = static_cast<std::int32_t>(d); return v; }
        case kFloat: { auto v = std::make_shared<GxFloat>(); v->value = static_cast<float>(d); return v; }
        case kDouble: { auto v = std::make_shared<GxDouble>(); v->value = d; return v; }
        case kVector: {
            auto v = std::make_shared<GxVector>();
            v->value = Imath::V3d(d, declaration.defaultValue[1], declaration.defaultValue[2]);
            return v;
        }
        case kString: { auto v = std::make_shared<GxString>(); v->value = declaration.defaultString; return v; }
        default: return makeValueOfClass(valueClassOf(declaration.type));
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
