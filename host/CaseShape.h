#pragma once
// What a scene object of a case holds beyond its name, type and parent: a local matrix
// for a DAG node, and the geometry of a shape. A shape is a DAG node whose type follows
// from its geometry ("mesh", "nurbsCurve", "nurbsSurface"); the stand-in places it in
// the world by its parents' matrices like any DAG node.
#include <ImathMatrix.h>
#include <ImathVec.h>
#include <gxplatform/NurbsSurface.h>
#include <gxplatform/SceneGeometry.h>

#include <optional>
#include <variant>
#include <vector>

namespace gxhost {

struct CaseMesh {
    std::vector<Imath::V3d> points;  // object space
};

// The eyeball sphere of SphereSurface.h.
struct CaseSphere {
    double radius = 1.0;
};

// None, a mesh, a curve, the eyeball sphere, or a general NURBS surface.
using CaseGeometry =
    std::variant<std::monostate, CaseMesh, gxplatform::CurveSpec, CaseSphere, gxplatform::NurbsSurface>;

struct CaseShape {
    std::optional<Imath::M44d> matrix;  // none: the identity
    CaseGeometry geometry;
};

}  // namespace gxhost
