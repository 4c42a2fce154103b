#include "platform/src/PlugPath.h"

#include <cctype>

namespace gxplatform::detail {

namespace {

constexpr std::size_t kMaxIndexDigits = 9;  // keeps every index inside int

bool readName(const std::string& path, std::size_t& at, std::vector<PlugPathStep>& steps) {
    const std::size_t start = at;
    while (at < path.size() && path[at] != '.' && path[at] != '[' && path[at] != ']') ++at;
    if (at == start) return false;
    steps.push_back({path.substr(start, at - start), -1});
    return true;
}

bool readIndex(const std::string& path, std::size_t& at, std::vector<PlugPathStep>& steps) {
    ++at;  // '['
    const std::size_t start = at;
    while (at < path.size() && std::isdigit(static_cast<unsigned char>(path[at]))) ++at;
    const std::size_t digits = at - start;
    if (digits == 0 || digits > kMaxIndexDigits || at >= path.size() || path[at] != ']') return false;
    steps.push_back({std::string(), std::stoi(path.substr(start, digits))});
    ++at;  // ']'
    return true;
}

}  // namespace

std::optional<std::vector<PlugPathStep>> parsePlugPath(const std::string& path) {
    std::vector<PlugPathStep> steps;
    std::size_t at = 0;
    if (!readName(path, at, steps)) return std::nullopt;
    while (at < path.size()) {
        bool ok = false;
        if (path[at] == '[') {
            ok = readIndex(path, at, steps);
        } else if (path[at] == '.') {
            ++at;
            ok = readName(path, at, steps);
        }
        if (!ok) return std::nullopt;
    }
    return steps;
}

}  // namespace gxplatform::detail
