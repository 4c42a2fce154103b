// DAG transforms and shape geometry of the stand-in's scene.
#include <gxplatform/Scene.h>
#include <gxplatform/SceneGeometry.h>
#include <gxplatform/SphereSurface.h>

#include <cmath>

#include "platform/src/SceneStore.h"

namespace gxplatform {

using detail::Lock;
using detail::scene;

namespace {

// The lock is held across createDagNode and the geometry assignment, so other threads never see
// the node without its geometry. The mutex is recursive, so the calls made here may lock it again
// on the same thread.
MObject createShape(const std::string& name, const std::string& type, detail::Geometry geometry,
                    const MObject& parent) {
    Lock lock(scene().mutex);
    MObject node = createDagNode(name, type, parent);
    scene().node(node.handle())->geometry = std::move(geometry);
    return node;
}

}  // namespace

MObject createTransform(const std::string& name, const Imath::M44d& local, const MObject& parent) {
    Lock lock(scene().mutex);
    MObject node = createDagNode(name, "transform", parent);
    setLocalMatrix(node, local);
    return node;
}

// Fails for an unknown handle or a node that is not in the DAG.
bool setLocalMatrix(const MObject& node, const Imath::M44d& local) {
    Lock lock(scene().mutex);
    detail::NodeRecord* record = scene().node(node.handle());
    if (!record || !record->dag) return false;
    record->local = local;
    return true;
}

// Gives the identity for an unknown or non-DAG node.
Imath::M44d localMatrix(const MObject& node) {
    Lock lock(scene().mutex);
    detail::NodeRecord* record = scene().node(node.handle());
    return record && record->dag ? record->local : Imath::M44d();
}

Imath::M44d worldMatrix(const MObject& node) {
    Lock lock(scene().mutex);
    return scene().worldMatrix(node.handle());
}

MObject createMesh(const std::string& name, const std::vector<Imath::V3d>& points, const MObject& parent) {
    return createShape(name, "mesh", detail::MeshGeometry{points}, parent);
}

MObject createCurve(const std::string& name, const CurveSpec& curve, const MObject& parent) {
    return createShape(name, "nurbsCurve", curve, parent);
}

// Any text from surfaceProblem means the surface is rejected, and no node is made.
MObject createSurface(const std::string& name, const NurbsSurface& surface, const MObject& parent) {
    if (!surfaceProblem(surface).empty()) return MObject();
    return createShape(name, "nurbsSurface", surface, parent);
}

MObject createSphere(const std::string& name, double radius, const MObject& parent) {
    // The isfinite check is needed because NaN <= 0.0 is false, so a NaN radius would otherwise
    // get through.
    if (!std::isfinite(radius) || radius <= 0.0) return MObject();
    return createSurface(name, sphereSurface(radius), parent);
}

}  // namespace gxplatform
