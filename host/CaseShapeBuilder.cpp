/*
 * Builds a case's DAG scene object in the scene by visiting its geometry variant. Each alternative
 * calls the matching gxplatform maker under the given parent, and a plain DAG node of the object's
 * own type is made when there is no geometry. A local matrix, when given, is set after the node
 * exists.
 */
#include "CaseShapeBuilder.h"

#include <gxplatform/Scene.h>
#include <gxplatform/SceneGeometry.h>

namespace gxhost {
namespace {

// Visitor for CaseGeometry that gives std::visit one overload for each alternative of the variant.
struct ShapeMaker {
    const CaseSceneObject& object;
    const MObject& parent;

    MObject operator()(std::monostate) const { return gxplatform::createDagNode(object.name, object.type, parent); }
    MObject operator()(const CaseMesh& mesh) const { return gxplatform::createMesh(object.name, mesh.points, parent); }
    MObject operator()(const gxplatform::CurveSpec& curve) const {
        return gxplatform::createCurve(object.name, curve, parent);
    }
    MObject operator()(const CaseSphere& sphere) const {
        return gxplatform::createSphere(object.name, sphere.radius, parent);
    }
    MObject operator()(const gxplatform::NurbsSurface& surface) const {
        return gxplatform::createSurface(object.name, surface, parent);
    }
};

}  // namespace

MObject createDagObject(const CaseSceneObject& object, const MObject& parent) {
    const MObject made = std::visit(ShapeMaker{object, parent}, object.shape.geometry);
    // Without a matrix, the node keeps the one it was made with.
    if (object.shape.matrix) gxplatform::setLocalMatrix(made, *object.shape.matrix);
    return made;
}

}  // namespace gxhost
