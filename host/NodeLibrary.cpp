#include "NodeLibrary.h"

#include <dlfcn.h>

namespace gxhost {
namespace {

std::string loaderError() {
    const char* reason = dlerror();
    return reason ? reason : "unknown reason";
}

}  // namespace

NodeLibrary::NodeLibrary(const std::string& path) : path_(path) {
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) throw std::runtime_error("cannot load node library '" + path + "': " + loaderError());
    create_ = reinterpret_cast<GxCreateFunction>(dlsym(handle_, "create"));
    help_ = reinterpret_cast<GxHelpFunction>(dlsym(handle_, "help"));
    if (!create_ || !help_) {
        dlclose(handle_);
        throw std::runtime_error("node library '" + path + "' does not export create and help");
    }
}

NodeLibrary::~NodeLibrary() { dlclose(handle_); }

}  // namespace gxhost
