#pragma once
// The records behind scene handles. Private to the stand-in library.
//
// Nodes, attributes and plugs share one handle counter that never goes back, so a
// handle kept after its record is gone names nothing rather than something else.
#include <ImathMatrix.h>
#include <ImathVec.h>
#include <gxplatform/NurbsSurface.h>
#include <gxplatform/SceneGeometry.h>
#include <maya/MStatus.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace gxplatform::detail {

struct MeshGeometry {
    std::vector<Imath::V3d> points;
};

// Nothing, a mesh, a curve or a surface.
using Geometry = std::variant<std::monostate, MeshGeometry, CurveSpec, NurbsSurface>;

struct NodeRecord {
    std::string name;
    std::string type;
    bool dag = false;
    std::uint64_t parent = 0;
    std::vector<std::uint64_t> children;
    Imath::M44d local;  // identity; DAG nodes only
    Geometry geometry;
    std::map<std::string, std::uint64_t> attributes;  // declared, every depth, by name
    std::vector<std::uint64_t> plugs;                 // every plug made on the node
};

struct AttributeRecord {
    std::uint64_t node = 0;
    std::string name;
    std::uint64_t parent = 0;  // compound parent; 0 at the top
    std::vector<std::uint64_t> children;
    bool array = false;
};

struct PlugRecord {
    std::uint64_t node = 0;
    std::string attribute;
    std::uint64_t attributeHandle = 0;  // 0: made on demand, no declaration
    std::uint64_t parent = 0;           // array plug of an element, compound plug of a child
    int index = -1;                     // logical index of an element plug
    std::uint64_t source = 0;
    // Array plugs: the existing elements in ascending logical index, which is their
    // physical order.
    std::vector<std::pair<int, std::uint64_t>> elements;
};

// Identifies a plug: the same key always gives the same record.
struct PlugKey {
    std::uint64_t node = 0;
    std::uint64_t parent = 0;
    int index = -1;
    std::string attribute;
};

struct PlugKeyLess {
    std::uint64_t* comparisons = nullptr;
    bool operator()(const PlugKey& a, const PlugKey& b) const {
        ++*comparisons;
        return std::tie(a.node, a.parent, a.index, a.attribute) < std::tie(b.node, b.parent, b.index, b.attribute);
    }
};

struct SceneStore {
    std::recursive_mutex mutex;
    std::uint64_t nextHandle = 1;
    std::map<std::uint64_t, NodeRecord> nodes;
    std::multimap<std::string, std::uint64_t> nodesByName;
    std::map<std::uint64_t, AttributeRecord> attributes;
    std::map<std::uint64_t, PlugRecord> plugs;
    std::uint64_t plugKeyComparisons = 0;
    std::map<PlugKey, std::uint64_t, PlugKeyLess> plugIndex{PlugKeyLess{&plugKeyComparisons}};
    std::uint64_t cycleCheckSteps = 0;  // ancestors visited by setParent's cycle check

    // The record of a handle; null for a handle that names nothing (any more).
    NodeRecord* node(std::uint64_t handle);
    const NodeRecord* node(std::uint64_t handle) const;
    AttributeRecord* attribute(std::uint64_t handle);
    const AttributeRecord* attribute(std::uint64_t handle) const;
    PlugRecord* plug(std::uint64_t handle);
    const PlugRecord* plug(std::uint64_t handle) const;

    void clear();
    std::uint64_t addNode(NodeRecord record);
    void eraseNode(std::uint64_t handle);

    // The plug of the key, made on first use (0 for an unknown node). A new element plug
    // is entered among its array plug's elements.
    std::uint64_t plugFor(const PlugKey& key, std::uint64_t attributeHandle);
    // The plug of the key when it was made before; 0 otherwise.
    std::uint64_t existingPlug(const PlugKey& key) const;

    // "eyesData[0].upperCurve": the plug's path after the node name.
    std::string plugPath(std::uint64_t handle) const;
    // What MPlug::name gives: "node." and the path, or the attribute alone for a child
    // with no element above it.
    std::string plugName(std::uint64_t handle) const;

    // Object space to world space of a DAG node (identity for anything else).
    Imath::M44d worldMatrix(std::uint64_t handle) const;
};

SceneStore& scene();

// What every call into the scene does: hold its lock, and answer through the Maya calls'
// optional status out-parameter.
using Lock = std::lock_guard<std::recursive_mutex>;

inline void setStatus(MStatus* status, MStatus::MStatusCode code) {
    if (status) *status = MStatus(code);
}

}  // namespace gxplatform::detail
