/*
 * A function set over mesh shapes. setObject accepts only nodes that hold mesh geometry, and
 * numVertices and getPoints read that geometry again under the scene mutex on every call.
 */
#include <maya/MFnMesh.h>

#include "platform/src/ShapeAccess.h"

using gxplatform::detail::geometryOf;
using gxplatform::detail::Lock;
using gxplatform::detail::MeshGeometry;
using gxplatform::detail::scene;

MFnMesh::MFnMesh(const MObject& object, MStatus* status) {
    MStatus result = MFnMesh::setObject(object);
    if (status) *status = result;
}

MFnMesh::MFnMesh(const MDagPath& path, MStatus* status) {
    // path.node() is used as it is, so an invalid path fails in setObject.
    MStatus result = MFnMesh::setObject(path.node());
    if (status) *status = result;
}

MStatus MFnMesh::setObject(const MObject& object) {
    object_ = object;
    Lock lock(scene().mutex);
    return geometryOf<MeshGeometry>(object.handle()) ? MStatus::kSuccess : MStatus::kInvalidParameter;
}

int MFnMesh::numVertices(MStatus* status) const {
    Lock lock(scene().mutex);
    const MeshGeometry* mesh = geometryOf<MeshGeometry>(object_.handle());
    gxplatform::detail::setStatus(status, mesh ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return mesh ? static_cast<int>(mesh->points.size()) : 0;
}

MStatus MFnMesh::getPoints(MPointArray& vertexArray, MSpace::Space space) const {
    Lock lock(scene().mutex);
    const MeshGeometry* mesh = geometryOf<MeshGeometry>(object_.handle());
    // The space selects the matrix applied to the points; a space with no matrix yields an empty
    // optional and the call fails.
    const std::optional<Imath::M44d> matrix = gxplatform::detail::spaceMatrix(object_.handle(), space);
    // On failure vertexArray is left untouched.
    if (!mesh || !matrix) return MStatus::kInvalidParameter;
    gxplatform::detail::setPointsThrough(mesh->points, *matrix, vertexArray);
    return MStatus::kSuccess;
}
