/*
 * Answers DAG path queries from the shared scene store. A path holds only its node handle, which
 * each call checks against the store while holding the scene mutex. Matrices are the store's world
 * matrices converted to MMatrix, and the inverses are taken after the lock is released.
 */
#include <maya/MDagPath.h>

#include "platform/src/MatrixConversion.h"
#include "platform/src/SceneStore.h"

using gxplatform::detail::Lock;
using gxplatform::detail::scene;
using gxplatform::detail::setStatus;
using gxplatform::detail::toMMatrix;

namespace {

bool isDag(std::uint64_t handle) {
    auto* record = scene().node(handle);
    return record && record->dag;
}

// The world matrix of `handle`; identity and kFailure when it is no DAG node.
MMatrix worldOf(std::uint64_t handle, bool valid, MStatus* status) {
    // The status follows validity, and an invalid handle yields a default MMatrix without any
    // matrix lookup.
    setStatus(status, valid ? MStatus::kSuccess : MStatus::kFailure);
    return valid ? toMMatrix(scene().worldMatrix(handle)) : MMatrix();
}

}  // namespace

MStatus MDagPath::getAPathTo(const MObject& node, MDagPath& path) {
    Lock lock(scene().mutex);
    // For a non-DAG node or a handle that no longer exists, path is left unchanged.
    if (!isDag(node.handle())) return MStatus::kInvalidParameter;
    path.node_ = node;
    return MStatus::kSuccess;
}

bool MDagPath::isValid(MStatus* status) const {
    Lock lock(scene().mutex);
    // The status is success whatever the answer, because the returned bool carries the validity.
    setStatus(status, MStatus::kSuccess);
    return isDag(node_.handle());
}

MObject MDagPath::node(MStatus* status) const {
    setStatus(status, isValid() ? MStatus::kSuccess : MStatus::kFailure);
    return node_;
}

unsigned int MDagPath::childCount(MStatus* status) const {
    Lock lock(scene().mutex);
    // There is no DAG check here, so a dependency node's record answers with its own child list.
    auto* record = scene().node(node_.handle());
    setStatus(status, record ? MStatus::kSuccess : MStatus::kFailure);
    return record ? static_cast<unsigned int>(record->children.size()) : 0u;
}

MMatrix MDagPath::inclusiveMatrix(MStatus* status) const {
    Lock lock(scene().mutex);
    return worldOf(node_.handle(), isDag(node_.handle()), status);
}

MMatrix MDagPath::inclusiveMatrixInverse(MStatus* status) const { return inclusiveMatrix(status).inverse(); }

MMatrix MDagPath::exclusiveMatrix(MStatus* status) const {
    Lock lock(scene().mutex);
    const bool valid = isDag(node_.handle());
    // This is the parent's world matrix, so the node's own local matrix is left out.
    return worldOf(valid ? scene().node(node_.handle())->parent : 0, valid, status);
}

MMatrix MDagPath::exclusiveMatrixInverse(MStatus* status) const { return exclusiveMatrix(status).inverse(); }
