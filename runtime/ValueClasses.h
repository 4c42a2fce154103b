#pragma once
// The value classes of the attribute map, listed once with the declaration type
// that names each. The nodes' checks, the host's factory, its case reader and its result
// writer walk this list rather than naming the classes again.
#include <cstdint>
#include <type_traits>

#include "runtime/AttributeDecl.h"
#include "runtime/GxValues.h"

// Stands for the class T in a visit of the list.
template <class T>
struct ValueClassTag {
    using Type = T;
};

// The declaration type of a class that no declaration has (GxPtr: host keys only).
constexpr std::int32_t kHostOnlyClass = -1;

// Calls `visit(ValueClassTag<T>{}, declarationType)` for each class in turn until a call
// returns true; returns whether one did. kNurbsCurve names no class: a curve is read
// through plugs, never through the map.
template <class Visit>
constexpr bool visitValueClasses(Visit&& visit) {
    return visit(ValueClassTag<GxBoolean>{}, std::int32_t(kBoolean)) ||
           visit(ValueClassTag<GxInt>{}, std::int32_t(kInt)) || visit(ValueClassTag<GxFloat>{}, std::int32_t(kFloat)) ||
           visit(ValueClassTag<GxDouble>{}, std::int32_t(kDouble)) ||
           visit(ValueClassTag<GxVector>{}, std::int32_t(kVector)) ||
           visit(ValueClassTag<GxMatrix>{}, std::int32_t(kMatrix)) ||
           visit(ValueClassTag<GxMesh>{}, std::int32_t(kMesh)) ||
           visit(ValueClassTag<GxNurbsSurface>{}, std::int32_t(kNurbsSurface)) ||
           visit(ValueClassTag<GxCompound>{}, std::int32_t(kCompound)) ||
           visit(ValueClassTag<GxMessage>{}, std::int32_t(kMessage)) ||
           visit(ValueClassTag<GxString>{}, std::int32_t(kString)) || visit(ValueClassTag<GxPtr>{}, kHostOnlyClass);
}

// Calls `visit(ValueClassTag<T>{})` with the class that the declaration type `type` names
// and returns true; false, without a call, for a type that names no class.
template <class Visit>
bool visitDeclaredClass(std::int32_t type, Visit&& visit) {
    if (type == kHostOnlyClass) return false;
    return visitValueClasses([&](auto tag, std::int32_t declarationType) {
        if (declarationType != type) return false;
        visit(tag);
        return true;
    });
}

// The declaration type that names the class T, or kHostOnlyClass for a class that no
// declaration names. A constant expression, so a table that names its rows' classes takes
// their types from this list.
template <class T>
constexpr std::int32_t declarationTypeOf() {
    std::int32_t found = kHostOnlyClass;
    visitValueClasses([&found](auto tag, std::int32_t declarationType) {
        if (!std::is_same_v<typename decltype(tag)::Type, T>) return false;
        found = declarationType;
        return true;
    });
    return found;
}
