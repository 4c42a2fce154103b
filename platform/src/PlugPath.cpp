#include "platform/src/PlugPath.h"

#include <cctype>
#include <utility>

namespace gxplatform::detail {

namespace {

constexpr std::size_t kMaxIndexDigits = 9;  // keeps every index inside int

// The attribute name that starts at `at`, which moves past it; none for an empty name.
std::optional<PlugPathStep> readName(const std::string& path, std::size_t& at) {
    const std::size_t start = at;
    while (at < path.size() && path[at] != '.' && path[at] != '[' && path[at] != ']') ++at;
    if (at == start) return std::nullopt;
    return PlugPathStep{path.substr(start, at - start), -1};
}

// The element index in brackets at `at`, which moves past the closing bracket; none for a
// malformed index.
std::optional<PlugPathStep> readIndex(const std::string& path, std::size_t& at) {
    ++at;  // '['
    const std::size_t start = at;
    while (at < path.size() && std::isdigit(static_cast<unsigned char>(path[at]))) ++at;
    const std::size_t digits = at - start;
    if (digits == 0 || digits > kMaxIndexDigits || at >= path.size() || path[at] != ']') return std::nullopt;
    ++at;  // ']'
    return PlugPathStep{std::string(), std::stoi(path.substr(start, digits))};
}

// The step at `at`: an element index or, after a dot, an attribute name.
std::optional<PlugPathStep> readStep(const std::string& path, std::size_t& at) {
    if (path[at] == '[') return readIndex(path, at);
    if (path[at] != '.') return std::nullopt;
    ++at;
    return readName(path, at);
}

}  // namespace

std::optional<std::vector<PlugPathStep>> parsePlugPath(const std::string& path) {
    std::size_t at = 0;
    std::optional<PlugPathStep> step = readName(path, at);
    std::vector<PlugPathStep> steps;
    while (step) {
        steps.push_back(std::move(*step));
        if (at == path.size()) return steps;
        step = readStep(path, at);
    }
    return std::nullopt;
}

}  // namespace gxplatform::detail
