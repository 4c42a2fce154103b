#pragma once
// A node library opened with dlopen, with its two exports resolved.
#include "runtime/NodeExports.h"

#include <stdexcept>
#include <string>

namespace gxhost {

class NodeLibrary {
public:
    // Opens the library at `path`; throws std::runtime_error naming the path and the
    // loader's reason when it cannot be opened or lacks `create` or `help`.
    explicit NodeLibrary(const std::string& path);
    ~NodeLibrary();
    NodeLibrary(const NodeLibrary&) = delete;
    NodeLibrary& operator=(const NodeLibrary&) = delete;

    GxNode* create() const { return create_(); }
    int help(AttributeMap& map) const { return help_(map); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    void* handle_ = nullptr;
    GxCreateFunction create_ = nullptr;
    GxHelpFunction help_ = nullptr;
};

}  // namespace gxhost
