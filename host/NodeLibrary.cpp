/*
 * Loads a node library with dlopen and resolves its create and help exports. Every failure becomes
 * a std::runtime_error that names the library path, and the handle stays open for the object's
 * whole life.
 */
#include "host/NodeLibrary.h"

#include <dlfcn.h>

namespace gxhost {
namespace {

// dlerror can return null when no loader error is recorded, so a fixed text stands in.
std::string loaderError() {
    const char* reason = dlerror();
    return reason ? reason : "unknown reason";
}

}  // namespace

std::string unusableLibraryMessage(const std::string& path, const std::string& reason) {
    return "node library '" + path + "' cannot be used: " + reason;
}

NodeLibrary::NodeLibrary(const std::string& path) : path_(path) {
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) throw std::runtime_error("cannot load node library '" + path + "': " + loaderError());
    create_ = reinterpret_cast<GxCreateFunction>(dlsym(handle_, "create"));
    help_ = reinterpret_cast<GxHelpFunction>(dlsym(handle_, "help"));
    const char* missing = !create_ ? "create" : !help_ ? "help" : nullptr;
    if (missing) {
        // The destructor does not run when a constructor throws, so the handle is closed here
        // before leaving.
        dlclose(handle_);
        throw std::runtime_error(unusableLibraryMessage(path, std::string("it does not export \"") + missing + "\""));
    }
}

GxNode* NodeLibrary::create() const {
    GxNode* node = create_();
    if (!node) throw std::runtime_error(unusableLibraryMessage(path_, "its create made no node"));
    return node;
}

NodeLibrary::~NodeLibrary() { dlclose(handle_); }

}  // namespace gxhost
