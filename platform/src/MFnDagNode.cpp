/*
 * A function set bound to one DAG node. setObject stores the object even when it fails the DAG
 * check. Each later call checks the node again under the scene mutex, so a node deleted in between
 * gets a failure status instead of a record lookup.
 */
#include <maya/MFnDagNode.h>

#include "platform/src/MatrixConversion.h"
#include "platform/src/SceneStore.h"

using gxplatform::detail::Lock;
using gxplatform::detail::scene;
using gxplatform::detail::setStatus;

namespace {

bool isDag(const MObject& object) {
    auto* record = scene().node(object.handle());
    return record && record->dag;
}

}  // namespace

MFnDagNode::MFnDagNode(const MObject& object, MStatus* status) {
    // The qualified call runs this class's setObject, not a derived override.
    MStatus result = MFnDagNode::setObject(object);
    if (status) *status = result;
}

MFnDagNode::MFnDagNode(const MDagPath& path, MStatus* status) {
    MStatus result = MFnDagNode::setObject(path);
    if (status) *status = result;
}

MStatus MFnDagNode::setObject(const MObject& object) {
    object_ = object;
    Lock lock(scene().mutex);
    return isDag(object) ? MStatus::kSuccess : MStatus::kInvalidParameter;
}

// An invalid path still hands over its stored node, which then fails the DAG check.
MStatus MFnDagNode::setObject(const MDagPath& path) { return setObject(path.node()); }

MStatus MFnDagNode::getPath(MDagPath& path) const {
    Lock lock(scene().mutex);
    if (!isDag(object_)) return MStatus::kInvalidParameter;
    return MDagPath::getAPathTo(object_, path);
}

MDagPath MFnDagNode::dagPath(MStatus* status) const {
    MDagPath path;
    MStatus result = getPath(path);
    if (status) *status = result;
    return path;
}

MMatrix MFnDagNode::transformationMatrix(MStatus* status) const {
    Lock lock(scene().mutex);
    const bool valid = isDag(object_);
    setStatus(status, valid ? MStatus::kSuccess : MStatus::kInvalidParameter);
    // Returns the node's own local matrix, not its world matrix, or a default MMatrix on failure.
    return valid ? gxplatform::detail::toMMatrix(scene().node(object_.handle())->local) : MMatrix();
}
