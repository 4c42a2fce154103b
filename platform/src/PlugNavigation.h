#pragma once
// Steps from a node to its plugs and from a plug to its elements and children, shared
// by the scene API and the Maya classes. Private to the stand-in; the caller holds the
// scene lock. Every step returns 0 (no plug) when it leads nowhere.
#include "platform/src/SceneStore.h"

namespace gxplatform::detail {

// The top-level plug `name` of a node: a declared top-level attribute, or else a plug
// made on demand when `makeUndeclared` is set.
std::uint64_t topLevelPlug(SceneStore& s, std::uint64_t node, const std::string& name, bool makeUndeclared);

// Element `index` of an array plug, made to exist.
std::uint64_t elementPlug(SceneStore& s, std::uint64_t arrayPlug, int index);

// The child `name` of a compound plug (of an element, for a compound array).
std::uint64_t childPlug(SceneStore& s, std::uint64_t compoundPlug, const std::string& name);

// Whether the plug is an array plug rather than one of its elements.
bool isArrayPlug(const SceneStore& s, const PlugRecord& plug);

}  // namespace gxplatform::detail
