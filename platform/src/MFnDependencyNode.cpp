/*
 * A function set for any scene node that resolves plugs and attributes by name or by attribute
 * handle. A declared name is looked up in the node's attribute map, and plugOfDeclared turns it
 * into a plug by walking from the top attribute down through its compound children. Undeclared
 * names fall back to top-level plugs made on demand. Every query holds the scene mutex and reports
 * kInvalidParameter with a null result when the node or attribute is missing.
 */
#include <maya/MFnDependencyNode.h>

#include "platform/src/PlugNavigation.h"
#include "platform/src/SceneStore.h"

using gxplatform::detail::Lock;
using gxplatform::detail::scene;
using gxplatform::detail::setStatus;

namespace {

// A declared attribute below the top is reached through its compound parents; below an
// array there is no plug without an element index.
std::uint64_t plugOfDeclared(gxplatform::detail::SceneStore& s, std::uint64_t node, std::uint64_t attribute) {
    // Each parent is inserted at the front, so the chain runs top attribute first: for a child
    // upperCurve of the compound eyesData it is [eyesData, upperCurve].
    std::vector<const gxplatform::detail::AttributeRecord*> chain;
    for (auto* a = s.attribute(attribute); a; a = s.attribute(a->parent)) chain.insert(chain.begin(), a);
    // Only ancestors are tested. The attribute itself may be an array, which gives its array plug,
    // but an array above it would need an element index, so the result is 0.
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        if (chain[i]->array) return 0;
    std::uint64_t plug = gxplatform::detail::topLevelPlug(s, node, chain.front()->name, false);
    // The walk stops as soon as a child plug is missing, and the result is then 0.
    for (std::size_t i = 1; i < chain.size() && plug != 0; ++i)
        plug = gxplatform::detail::childPlug(s, plug, chain[i]->name);
    return plug;
}

}  // namespace

MFnDependencyNode::MFnDependencyNode(const MObject& object, MStatus* status) {
    MStatus result = MFnDependencyNode::setObject(object);
    if (status) *status = result;
}

MStatus MFnDependencyNode::setObject(const MObject& object) {
    object_ = object;
    Lock lock(scene().mutex);
    return scene().node(object.handle()) ? MStatus::kSuccess : MStatus::kInvalidParameter;
}

MObject MFnDependencyNode::object(MStatus* status) const {
    setStatus(status, MStatus::kSuccess);
    return object_;
}

MString MFnDependencyNode::name(MStatus* status) const {
    Lock lock(scene().mutex);
    auto* record = scene().node(object_.handle());
    setStatus(status, record ? MStatus::kSuccess : MStatus::kInvalidParameter);
    // The explicit length keeps any NUL in the stored name.
    return record ? MString(record->name.c_str(), static_cast<int>(record->name.size())) : MString();
}

MPlug MFnDependencyNode::findPlug(const MString& attributeName, MStatus* status) const {
    Lock lock(scene().mutex);
    auto& s = scene();
    const std::string name = attributeName.asChar();
    std::uint64_t plug = 0;
    if (auto* record = s.node(object_.handle())) {
        // A declared name resolves through its declared tree. Any other name gets a top-level
        // plug, and the last argument is set only for "message".
        auto declared = record->attributes.find(name);
        if (declared != record->attributes.end())
            plug = plugOfDeclared(s, object_.handle(), declared->second);
        else
            plug = gxplatform::detail::topLevelPlug(s, object_.handle(), name, name == "message");
    }
    setStatus(status, plug ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return MPlug(plug);
}

// The bool flag is ignored.
MPlug MFnDependencyNode::findPlug(const MString& attributeName, bool, MStatus* status) const {
    return findPlug(attributeName, status);
}

MPlug MFnDependencyNode::findPlug(const MObject& attribute, MStatus* status) const {
    Lock lock(scene().mutex);
    auto& s = scene();
    auto* record = s.attribute(attribute.handle());
    // An attribute handle from another node gives no plug, even if this node declares an attribute
    // with the same name.
    const std::uint64_t plug =
        record && record->node == object_.handle() ? plugOfDeclared(s, object_.handle(), attribute.handle()) : 0;
    setStatus(status, plug ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return MPlug(plug);
}

MPlug MFnDependencyNode::findPlug(const MObject& attribute, bool, MStatus* status) const {
    return findPlug(attribute, status);
}

MObject MFnDependencyNode::attribute(const MString& attributeName, MStatus* status) const {
    Lock lock(scene().mutex);
    std::uint64_t handle = 0;
    if (auto* record = scene().node(object_.handle())) {
        auto it = record->attributes.find(attributeName.asChar());
        if (it != record->attributes.end()) handle = it->second;
    }
    setStatus(status, handle ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return MObject(handle);
}

unsigned int MFnDependencyNode::attributeCount(MStatus* status) const {
    Lock lock(scene().mutex);
    auto* record = scene().node(object_.handle());
    setStatus(status, record ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return record ? static_cast<unsigned int>(record->attributes.size()) : 0u;
}
