// Nodes and the DAG of the stand-in's scene.
#include <gxplatform/Scene.h>

#include <algorithm>

#include "platform/src/SceneStore.h"

namespace gxplatform {

using detail::Lock;
using detail::scene;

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

// Whether `node` is `ancestor` or lies below it; every ancestor visited counts a step.
bool isWithin(detail::SceneStore& s, std::uint64_t node, std::uint64_t ancestor) {
    for (auto* record = s.node(node); record; record = s.node(record->parent)) {
        ++s.cycleCheckSteps;
        if (node == ancestor) return true;
        node = record->parent;
    }
    return false;
}

// Whether putting `child` under `parent` would make a node its own ancestor. Only a node
// with children can have `parent` below it, so a node placed as it is made (a scene built
// from the top down) costs no walk, and a deep chain is built in time linear in its depth.
bool closesACycle(detail::SceneStore& s, const detail::NodeRecord& child, std::uint64_t childHandle,
                  std::uint64_t parent) {
    if (parent == childHandle) return true;
    return !child.children.empty() && isWithin(s, parent, childHandle);
}

}  // namespace

void resetScene() {
    Lock lock(scene().mutex);
    scene().clear();
}

MObject createNode(const std::string& name, const std::string& type) {
    Lock lock(scene().mutex);
    detail::NodeRecord record;
    record.name = name;
    record.type = type;
    return MObject(scene().addNode(std::move(record)));
}

MObject createDagNode(const std::string& name, const std::string& type, const MObject& parent) {
    Lock lock(scene().mutex);
    detail::NodeRecord record;
    record.name = name;
    record.type = type;
    record.dag = true;
    MObject node(scene().addNode(std::move(record)));
    if (!parent.isNull()) setParent(node, parent);
    return node;
}

void setParent(const MObject& child, const MObject& parent) {
    Lock lock(scene().mutex);
    auto& s = scene();
    auto* record = s.node(child.handle());
    if (!record) return;
    // A node under itself would make every walk up the DAG endless.
    if (closesACycle(s, *record, child.handle(), parent.handle())) return;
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
    s.eraseNode(node.handle());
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
    auto it = scene().nodesByName.lower_bound(name);
    if (it != scene().nodesByName.end() && it->first != name) it = scene().nodesByName.end();
    return it == scene().nodesByName.end() ? MObject() : MObject(it->second);
}

MObject parentOf(const MObject& node) {
    Lock lock(scene().mutex);
    auto* record = scene().node(node.handle());
    return record ? MObject(record->parent) : MObject();
}

std::uint64_t cycleCheckSteps() {
    Lock lock(scene().mutex);
    return scene().cycleCheckSteps;
}

std::vector<MObject> childrenOf(const MObject& node) {
    Lock lock(scene().mutex);
    std::vector<MObject> result;
    if (auto* record = scene().node(node.handle()))
        for (std::uint64_t child : record->children) result.emplace_back(child);
    return result;
}

}  // namespace gxplatform
