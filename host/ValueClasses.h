#pragma once
// The twelve value classes the host makes, reads and writes, listed once. The factory, the
// case reader and the result writer walk this list rather than naming the classes again.
#include <cstdint>

#include "runtime/AttributeDecl.h"
#include "runtime/GxValues.h"

namespace gxhost {

// Stands for the class T in a visit of the list.
template <class T>
struct ValueClassTag {
    using Type = T;
};

// The declaration type of a class that no declaration has (GxPtr: host keys only).
constexpr std::int32_t kHostOnlyClass = -1;

// Calls `visit(ValueClassTag<T>{}, declarationType)` for each class in turn until a call
// returns true; returns whether one did.
template <class Visit>
bool visitValueClasses(Visit&& visit) {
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

}  // namespace gxhost
