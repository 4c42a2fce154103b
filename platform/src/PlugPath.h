#pragma once
// Plug paths ("eyesData[0].upperCurve") split into their steps. Private to the stand-in.
#include <optional>
#include <string>
#include <vector>

namespace gxplatform::detail {

// One step of a path: a child attribute by name, or an element by logical index.
struct PlugPathStep {
    std::string attribute;  // empty for an element step
    int index = -1;
};

// The steps of `path`; nothing for a malformed path (an empty name, a stray bracket or
// dot, an index that is not 0 to 999999999). The first step is always an attribute.
std::optional<std::vector<PlugPathStep>> parsePlugPath(const std::string& path);

}  // namespace gxplatform::detail
