#pragma once
// The records behind scene handles. Private to the stand-in library.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace gxplatform::detail {

struct NodeRecord {
    std::string name;
    std::string type;
    bool dag = false;
    std::uint64_t parent = 0;
    std::vector<std::uint64_t> children;
};

struct PlugRecord {
    std::uint64_t node = 0;
    std::string attribute;
};

struct SceneStore {
    std::recursive_mutex mutex;
    std::uint64_t nextHandle = 1;
    std::map<std::uint64_t, NodeRecord> nodes;
    std::map<std::uint64_t, PlugRecord> plugs;

    NodeRecord* node(std::uint64_t handle) {
        auto it = nodes.find(handle);
        return it == nodes.end() ? nullptr : &it->second;
    }
    PlugRecord* plug(std::uint64_t handle) {
        auto it = plugs.find(handle);
        return it == plugs.end() ? nullptr : &it->second;
    }
};

SceneStore& scene();

}  // namespace gxplatform::detail
