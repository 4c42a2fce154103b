// Attribute trees, plugs and connections of the stand-in's scene.
#include <gxplatform/SceneAttributes.h>

#include "platform/src/PlugNavigation.h"
#include "platform/src/PlugPath.h"
#include "platform/src/SceneStore.h"

namespace gxplatform {

using detail::Lock;
using detail::scene;

namespace {

// Empty names are rejected, and so are names with '.', '[' or ']', the characters plugPath puts
// between the steps of a path.
bool validName(const std::string& name) { return !name.empty() && name.find_first_of(".[]") == std::string::npos; }

// Every name of the tree valid and unused on the node, and unique within the tree.
bool namesAreFree(const detail::NodeRecord& node, const AttributeSpec& spec, std::vector<std::string>& seen) {
    if (!validName(spec.name) || node.attributes.count(spec.name)) return false;
    for (const std::string& name : seen)
        if (name == spec.name) return false;
    seen.push_back(spec.name);
    for (const AttributeSpec& child : spec.children)
        if (!namesAreFree(node, child, seen)) return false;
    return true;
}

// The parent takes its handle before its children do, so the children can point back to it. Each
// child is appended in spec order. Top-level attributes pass parent 0.
std::uint64_t declare(detail::SceneStore& s, std::uint64_t node, std::uint64_t parent, const AttributeSpec& spec) {
    const std::uint64_t handle = s.nextHandle++;
    s.attributes.emplace(handle, detail::AttributeRecord{node, spec.name, parent, {}, spec.array});
    // Names are unique here because addAttribute runs namesAreFree first.
    s.node(node)->attributes.emplace(spec.name, handle);
    for (const AttributeSpec& child : spec.children) {
        const std::uint64_t childHandle = declare(s, node, handle, child);
        s.attribute(handle)->children.push_back(childHandle);
    }
    return handle;
}

}  // namespace

// Every check runs before declare, so a tree that fails leaves the node unchanged.
bool addAttribute(const MObject& node, const AttributeSpec& attribute) {
    Lock lock(scene().mutex);
    auto& s = scene();
    detail::NodeRecord* record = s.node(node.handle());
    if (!record) return false;
    std::vector<std::string> seen;
    if (!namesAreFree(*record, attribute, seen)) return false;
    // A plug already made on demand under this name would contradict the declaration.
    if (s.existingPlug(detail::PlugKey{node.handle(), 0, -1, attribute.name})) return false;
    declare(s, node.handle(), 0, attribute);
    return true;
}

// The first step goes through topLevelPlug. A later step with an empty attribute is read as an
// element step by its index, and any other step as a child by name. Once a step yields 0, the loop
// stops and the result is MPlug(0).
MPlug plug(const MObject& node, const std::string& path) {
    Lock lock(scene().mutex);
    auto& s = scene();
    const auto steps = detail::parsePlugPath(path);
    if (!steps || !s.node(node.handle())) return MPlug();
    std::uint64_t current = detail::topLevelPlug(s, node.handle(), steps->front().attribute, true);
    for (std::size_t i = 1; i < steps->size() && current != 0; ++i) {
        const detail::PlugPathStep& step = (*steps)[i];
        current = step.attribute.empty() ? detail::elementPlug(s, current, step.index)
                                         : detail::childPlug(s, current, step.attribute);
    }
    return MPlug(current);
}

MPlug messagePlug(const MObject& node) { return plug(node, "message"); }

std::string plugAttribute(const MPlug& p) {
    Lock lock(scene().mutex);
    return scene().plugPath(p.handle());
}

// A destination keeps only one source, so connecting it again replaces the earlier source. The
// only checks are that both plugs exist and are not the same plug.
bool connect(const MPlug& source, const MPlug& destination) {
    Lock lock(scene().mutex);
    auto& s = scene();
    detail::PlugRecord* to = s.plug(destination.handle());
    if (!to || !s.plug(source.handle()) || source == destination) return false;
    to->source = source.handle();
    return true;
}

// Returns false when there is no source, so a second disconnect in a row returns false.
bool disconnect(const MPlug& destination) {
    Lock lock(scene().mutex);
    detail::PlugRecord* to = scene().plug(destination.handle());
    if (!to || to->source == 0) return false;
    to->source = 0;
    return true;
}

// Counts every PlugKeyLess comparison made on plugIndex. SceneStore::clear resets it to zero.
std::uint64_t plugIndexComparisons() {
    Lock lock(scene().mutex);
    return scene().plugKeyComparisons;
}

}  // namespace gxplatform
