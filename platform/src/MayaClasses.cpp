// The Maya classes that answer from the scene.
#include "SceneStore.h"

#include <gxplatform/MessageLog.h>
#include <maya/MDagPath.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MPlug.h>
#include <maya/MStatus.h>
#include <maya/MUIDrawManager.h>

using gxplatform::detail::scene;
using Lock = std::lock_guard<std::recursive_mutex>;

namespace {

// Does nothing for a null status, so every caller may pass nullptr.
void setStatus(MStatus* status, MStatus::MStatusCode code) {
    if (status) *status = MStatus(code);
}

// Gives a fixed text for each code, and "(unknown)" for any code outside the switch.
const char* codeName(MStatus::MStatusCode code) {
    switch (code) {
        case MStatus::kSuccess: return "(kSuccess): Success";
        case MStatus::kFailure: return "(kFailure): Failure";
        case MStatus::kInsufficientMemory: return "(kInsufficientMemory): Insufficient memory";
        case MStatus::kInvalidParameter: return "(kInvalidParameter): Invalid parameter";
        case MStatus::kLicenseFailure: return "(kLicenseFailure): License failure";
        case MStatus::kUnknownParameter: return "(kUnknownParameter): Unknown parameter";
        case MStatus::kNotImplemented: return "(kNotImplemented): Not implemented";
        case MStatus::kNotFound: return "(kNotFound): Not found";
        case MStatus::kEndOfFile: return "(kEndOfFile): End of file";
    }
    return "(unknown)";
}

}  // namespace

// MStatus

MString MStatus::errorString() const {
    // A message set on the status takes the place of the code's text.
    if (text_.length() > 0) return text_;
    return MString(codeName(code_));
}

void MStatus::perror(const char* prefix) const {
    // A null or empty prefix adds no ": " separator.
    std::string text = prefix && *prefix ? std::string(prefix) + ": " : std::string();
    text += errorString().asChar();
    gxplatform::appendToMessageLog("perror", text);
}

// MFnDependencyNode

MFnDependencyNode::MFnDependencyNode(const MObject& object, MStatus* status) {
    // The object is stored even when setObject fails, and the caller only learns of the failure
    // through status.
    MStatus result = setObject(object);
    if (status) *status = result;
}

MStatus MFnDependencyNode::setObject(const MObject& object) {
    // Stored before the check, so object() still returns it after a kInvalidParameter.
    object_ = object;
    Lock lock(scene().mutex);
    return scene().node(object.handle()) ? MStatus::kSuccess : MStatus::kInvalidParameter;
}

MObject MFnDependencyNode::object(MStatus* status) const {
    // Always reports success, even when the stored object names no node.
    setStatus(status, MStatus::kSuccess);
    return object_;
}

MString MFnDependencyNode::name(MStatus* status) const {
    Lock lock(scene().mutex);
    auto* record = scene().node(object_.handle());
    // The node is looked up on every call, so a deleted node gives an empty name with
    // kInvalidParameter.
    setStatus(status, record ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return record ? MString(record->name.c_str(), static_cast<int>(record->name.size())) : MString();
}

// MPlug

bool MPlug::isNull(MStatus* status) const {
    Lock lock(scene().mutex);
    setStatus(status, MStatus::kSuccess);
    return scene().plug(handle_) == nullptr;
}

MObject MPlug::node(MStatus* status) const {
    Lock lock(scene().mutex);
    auto* record = scene().plug(handle_);
    // A missing plug reports kFailure here.
    setStatus(status, record ? MStatus::kSuccess : MStatus::kFailure);
    // The node handle is returned without checking that the node still exists.
    return record ? MObject(record->node) : MObject();
}

MString MPlug::name(MStatus* status) const {
    Lock lock(scene().mutex);
    auto* record = scene().plug(handle_);
    setStatus(status, record ? MStatus::kSuccess : MStatus::kFailure);
    if (!record) return MString();
    auto* owner = scene().node(record->node);
    // The name is built as "node.attribute". Example: node "pCube1" with attribute "tx" gives
    // "pCube1.tx". If the node is gone, the result starts with "." (".tx").
    std::string text = (owner ? owner->name : std::string()) + "." + record->attribute;
    return MString(text.c_str(), static_cast<int>(text.size()));
}

// MDagPath

MStatus MDagPath::getAPathTo(const MObject& node, MDagPath& path) {
    Lock lock(scene().mutex);
    auto* record = scene().node(node.handle());
    // Non-DAG and unknown nodes are refused, and path is left unchanged.
    if (!record || !record->dag) return MStatus::kInvalidParameter;
    // The path holds only the node itself, not the chain of its parents.
    path.node_ = node;
    return MStatus::kSuccess;
}

bool MDagPath::isValid(MStatus* status) const {
    Lock lock(scene().mutex);
    setStatus(status, MStatus::kSuccess);
    // Checked against the scene on each call, so deleting the node makes the path invalid.
    return scene().node(node_.handle()) != nullptr;
}

MObject MDagPath::node(MStatus* status) const {
    // node_ is returned even when invalid, and status is then kFailure. isValid takes the scene
    // lock by itself.
    setStatus(status, isValid() ? MStatus::kSuccess : MStatus::kFailure);
    return node_;
}

unsigned int MDagPath::childCount(MStatus* status) const {
    Lock lock(scene().mutex);
    auto* record = scene().node(node_.handle());
    setStatus(status, record ? MStatus::kSuccess : MStatus::kFailure);
    // Counts direct children only.
    return record ? static_cast<unsigned int>(record->children.size()) : 0u;
}

// MUIDrawManager

namespace MHWRender {

void MUIDrawManager::setColor(const MColor& color) {
    RecordedCall call;
    call.kind = RecordedCall::kSetColor;
    call.color = color;
    calls_.push_back(call);
}

// Copies each point so that the record does not depend on the caller's array.
MStatus MUIDrawManager::lineStrip(const MPointArray& points, bool draw2D) {
    RecordedCall call;
    call.kind = RecordedCall::kLineStrip;
    for (unsigned int i = 0; i < points.length(); ++i) call.points.push_back(points[i]);
    call.draw2D = draw2D;
    calls_.push_back(call);
    return MStatus::kSuccess;
}

}  // namespace MHWRender
