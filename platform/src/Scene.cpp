#include "SceneStore.h"

#include <gxplatform/Scene.h>

#include <algorithm>

namespace gxplatform {
namespace detail {

SceneStore& scene() {
    static SceneStore instance;
    return instance;
}

}  // namespace detail

using detail::scene;
using Lock = std::lock_guard<std::recursive_mutex>;

namespace {

void detachFromParent(detail::SceneStore& s, std::uint64_t child) {
    auto* record = s.node(child);
    if (!record || record->parent == 0) return;
    if (auto* parent = s.node(record->parent)) {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), child), siblings.end());
    }
    record->parent = 0;
}

}  // namespace

void resetScene() {
    Lock lock(scene().mutex);
    scene().nodes.clear();
    scene().plugs.clear();
}

MObject createNode(const std::string& name, const std::string& type) {
    Lock lock(scene().mutex);
    const std::uint64_t handle = scene().nextHandle++;
    scene().nodes[handle] = detail::NodeRecord{name, type, false, 0, {}};
    return MObject(handle);
}

MObject createDagNode(const std::string& name, const std::string& type, const MObject& parent) {
    Lock lock(scene().mutex);
    const std::uint64_t handle = scene().nextHandle++;
    scene().nodes[handle] = detail::NodeRecord{name, type, true, 0, {}};
    MObject node(handle);
    if (!parent.isNull()) setParent(node, parent);
    return node;
}

void setParent(const MObject& child, const MObject& parent) {
    Lock lock(scene().mutex);
    auto& s = scene();
    auto* record = s.node(child.handle());
    if (!record) return;
    detachFromParent(s, child.handle());
    if (auto* p = s.node(parent.handle())) {
        p->children.push_back(child.handle());
        record->parent = parent.handle();
    }
}

void deleteNode(const MObject& node) {
    Lock lock(scene().mutex);
    auto& s = scene();
    auto* record = s.node(node.handle());
    if (!record) return;
    detachFromParent(s, node.handle());
    for (std::uint64_t child : std::vector<std::uint64_t>(record->children)) deleteNode(MObject(child));
    for (auto it = s.plugs.begin(); it != s.plugs.end();)
        it = it->second.node == node.handle() ? s.plugs.erase(it) : std::next(it);
    s.nodes.erase(node.handle());
}

bool exists(const MObject& node) {
    Lock lock(scene().mutex);
    return scene().node(node.handle()) != nullptr;
}

bool isDagNode(const MObject& node) {
    Lock lock(scene().mutex);
    auto* record = scene().node(node.handle());
    return record && record->dag;
}

std::string nodeName(const MObject& node) {
    Lock lock(scene().mutex);
    auto* record = scene().node(node.handle());
    return record ? record->name : std::string();
}

std::string nodeType(const MObject& node) {
    Lock lock(scene().mutex);
    auto* record = scene().node(node.handle());
    return record ? record->type : std::string();
}

MObject findNode(const std::string& name) {
    Lock lock(scene().mutex);
    for (const auto& [handle, record] : scene().nodes)
        if (record.name == name) return MObject(handle);
    return MObject();
}

MObject parentOf(const MObject& node) {
    Lock lock(scene().mutex);
    auto* record = scene().node(node.handle());
    return record ? MObject(record->parent) : MObject();
}

std::vector<MObject> childrenOf(const MObject& node) {
    Lock lock(scene().mutex);
    std::vector<MObject> result;
    if (auto* record = scene().node(node.handle()))
        for (std::uint64_t child : record->children) result.emplace_back(child);
    return result;
}

MPlug plug(const MObject& node, const std::string& attribute) {
    Lock lock(scene().mutex);
    auto& s = scene();
    if (!s.node(node.handle())) return MPlug();
    for (const auto& [handle, record] : s.plugs)
        if (record.node == node.handle() && record.attribute == attribute) return MPlug(handle);
    const std::uint64_t handle = s.nextHandle++;
    s.plugs[handle] = detail::PlugRecord{node.handle(), attribute};
    return MPlug(handle);
}

MPlug messagePlug(const MObject& node) { return plug(node, "message"); }

std::string plugAttribute(const MPlug& p) {
    Lock lock(scene().mutex);
    auto* record = scene().plug(p.handle());
    return record ? record->attribute : std::string();
}

}  // namespace gxplatform
