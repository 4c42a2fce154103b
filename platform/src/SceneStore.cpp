/*
 * Keeps the one process-wide set of node, attribute and plug records, each looked up by a handle
 * drawn from nextHandle. Plugs are made on demand through plugFor and found again through
 * plugIndex by PlugKey. Their paths and names are built by walking parent plugs upwards. eraseNode
 * removes a node together with its plugs, index entries, attributes and name entry. Callers hold
 * the store's mutex.
 */
#include "platform/src/SceneStore.h"

#include <algorithm>

namespace gxplatform::detail {

// A function-local static, built on the first call with thread-safe initialisation.
SceneStore& scene() {
    static SceneStore instance;
    return instance;
}

namespace {

// Returns a pointer into a std::map. It stays valid until that record is erased, since insertions
// do not move map entries.
template <class Records>
auto* recordIn(Records& records, std::uint64_t handle) {
    auto it = records.find(handle);
    return it == records.end() ? nullptr : &it->second;
}

// True when any ancestor is an element plug. The walk ends at parent 0, which never names a record
// because handles start at 1.
bool hasElementAbove(const SceneStore& s, const PlugRecord& record) {
    for (const PlugRecord* p = s.plug(record.parent); p; p = s.plug(p->parent))
        if (p->index >= 0) return true;
    return false;
}

}  // namespace

NodeRecord* SceneStore::node(std::uint64_t handle) { return recordIn(nodes, handle); }
const NodeRecord* SceneStore::node(std::uint64_t handle) const { return recordIn(nodes, handle); }
AttributeRecord* SceneStore::attribute(std::uint64_t handle) { return recordIn(attributes, handle); }
const AttributeRecord* SceneStore::attribute(std::uint64_t handle) const { return recordIn(attributes, handle); }
PlugRecord* SceneStore::plug(std::uint64_t handle) { return recordIn(plugs, handle); }
const PlugRecord* SceneStore::plug(std::uint64_t handle) const { return recordIn(plugs, handle); }

// nextHandle is kept, so handles issued before clear never name new records.
void SceneStore::clear() {
    nodes.clear();
    nodesByName.clear();
    attributes.clear();
    plugs.clear();
    plugIndex.clear();
    plugKeyComparisons = 0;
    cycleCheckSteps = 0;
}

std::uint64_t SceneStore::addNode(NodeRecord record) {
    const std::uint64_t handle = nextHandle++;
    // The multimap allows several nodes to share a name.
    nodesByName.emplace(record.name, handle);
    nodes.emplace(handle, std::move(record));
    return handle;
}

void SceneStore::eraseNode(std::uint64_t handle) {
    NodeRecord* record = node(handle);
    if (!record) return;
    for (std::uint64_t plugHandle : record->plugs) {
        // The index key is rebuilt from the plug's own fields, so the plug record must still exist
        // when its entry is erased.
        if (PlugRecord* p = plug(plugHandle)) plugIndex.erase(PlugKey{p->node, p->parent, p->index, p->attribute});
        plugs.erase(plugHandle);
    }
    // node.attributes lists declared attributes of every depth, so this erases the whole tree.
    for (const auto& entry : record->attributes) attributes.erase(entry.second);
    // With duplicate names, only the entry for this handle is removed.
    auto [first, last] = nodesByName.equal_range(record->name);
    for (auto it = first; it != last; ++it)
        if (it->second == handle) {
            nodesByName.erase(it);
            break;
        }
    nodes.erase(handle);
}

std::uint64_t SceneStore::existingPlug(const PlugKey& key) const {
    auto it = plugIndex.find(key);
    return it == plugIndex.end() ? 0 : it->second;
}

std::uint64_t SceneStore::plugFor(const PlugKey& key, std::uint64_t attributeHandle) {
    // For a key that already exists, the attributeHandle passed in is ignored.
    if (std::uint64_t found = existingPlug(key)) return found;
    NodeRecord* owner = node(key.node);
    if (!owner) return 0;
    const std::uint64_t handle = nextHandle++;
    plugs.emplace(handle, PlugRecord{key.node, key.attribute, attributeHandle, key.parent, key.index, 0, {}});
    plugIndex.emplace(key, handle);
    owner->plugs.push_back(handle);
    // Keeps elements sorted by logical index. With indices {0, 5}, a new index 3 lands between
    // them, giving {0, 3, 5}.
    if (key.index >= 0)
        if (PlugRecord* arrayPlug = plug(key.parent)) {
            auto& elements = arrayPlug->elements;
            const auto at = std::lower_bound(elements.begin(), elements.end(), std::make_pair(key.index, handle));
            elements.insert(at, {key.index, handle});
        }
    return handle;
}

std::string SceneStore::plugPath(std::uint64_t handle) const {
    const PlugRecord* record = plug(handle);
    if (!record) return std::string();
    if (record->parent == 0) return record->attribute;
    // For example, "eyesData" gives "eyesData[0]" for element 0, and that gives
    // "eyesData[0].upperCurve" for a child.
    if (record->index >= 0) return plugPath(record->parent) + "[" + std::to_string(record->index) + "]";
    return plugPath(record->parent) + "." + record->attribute;
}

std::string SceneStore::plugName(std::uint64_t handle) const {
    const PlugRecord* record = plug(handle);
    if (!record) return std::string();
    const NodeRecord* owner = node(record->node);
    const std::string nodeName = owner ? owner->name : std::string();
    // A child of compound "a" with no element above it is named "node.b". Under an element it is
    // named "node.a[0].b".
    const bool childOfPlainCompound = record->parent != 0 && record->index < 0 && !hasElementAbove(*this, *record);
    return nodeName + "." + (childOfPlainCompound ? record->attribute : plugPath(handle));
}

Imath::M44d SceneStore::worldMatrix(std::uint64_t handle) const {
    Imath::M44d world;
    // Multiplies each local matrix on the right while climbing, so the child's matrix is applied
    // first in Imath's row-vector convention. The climb stops at the first missing or non-DAG
    // node.
    for (const NodeRecord* record = node(handle); record && record->dag; record = node(record->parent))
        world = world * record->local;
    return world;
}

}  // namespace gxplatform::detail
