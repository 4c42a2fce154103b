#pragma once
// A node library opened with dlopen, with its two exports resolved.
#include <stdexcept>
#include <string>

#include "runtime/NodeExports.h"

namespace gxhost {

// "node library '<path>' cannot be used: <reason>"
std::string unusableLibraryMessage(const std::string& path, const std::string& reason);

class NodeLibrary {
public:
    // Opens the library at `path`; throws std::runtime_error naming the path and the
    // loader's reason when it cannot be opened, and saying it cannot be used when it lacks
    // `create` or `help`. A file that the system loader itself faults on while mapping it
    // (a truncated library, say) ends the process before the host can tell.
    explicit NodeLibrary(const std::string& path);
    ~NodeLibrary();
    NodeLibrary(const NodeLibrary&) = delete;
    NodeLibrary& operator=(const NodeLibrary&) = delete;

    // A new node; throws std::runtime_error when the library makes none.
    GxNode* create() const;
    int help(AttributeMap& map) const { return help_(map); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    void* handle_ = nullptr;
    GxCreateFunction create_ = nullptr;
    GxHelpFunction help_ = nullptr;
};

}  // namespace gxhost
