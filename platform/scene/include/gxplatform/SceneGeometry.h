#pragma once
// DAG transforms and the geometry of shape nodes in the stand-in's scene.
//
// Every DAG node has a local matrix (identity by default), in Imath's row-vector
// convention: a point p of the node's object space is p * local * parentLocal * ... in
// world space (MDagPath::inclusiveMatrix). Shapes are DAG nodes that carry geometry:
// "mesh" (points), "nurbsCurve" (CVs, degree, knots) and "nurbsSurface" (a NurbsSurface
// record); they are placed in the world by their parents' matrices like any DAG node.
#include <ImathMatrix.h>
#include <ImathVec.h>
#include <gxplatform/NurbsSurface.h>
#include <maya/MObject.h>

#include <string>
#include <vector>

namespace gxplatform {

// A DAG "transform" node with its local matrix, under `parent` (the world when null).
GXMAYA_API MObject createTransform(const std::string& name, const Imath::M44d& local,
                                   const MObject& parent = MObject());
// False for a node that is not a DAG node.
GXMAYA_API bool setLocalMatrix(const MObject& node, const Imath::M44d& local);
// The node's local matrix; identity for anything that is not a DAG node.
GXMAYA_API Imath::M44d localMatrix(const MObject& node);
// Object space to world space: the node's local matrix times its parents' matrices.
GXMAYA_API Imath::M44d worldMatrix(const MObject& node);

// A "mesh" shape with its points in object space.
GXMAYA_API MObject createMesh(const std::string& name, const std::vector<Imath::V3d>& points,
                              const MObject& parent = MObject());

struct CurveSpec {
    std::vector<Imath::V3d> cvs;  // object space
    int degree = 3;
    std::vector<double> knots;  // optional; stored, never evaluated
};
// A "nurbsCurve" shape.
GXMAYA_API MObject createCurve(const std::string& name, const CurveSpec& curve, const MObject& parent = MObject());

// A "nurbsSurface" shape. Null, and nothing made, when surfaceProblem(surface) is not empty.
GXMAYA_API MObject createSurface(const std::string& name, const NurbsSurface& surface,
                                 const MObject& parent = MObject());
// A "nurbsSurface" shape holding sphereSurface(radius) (SphereSurface.h); null for a radius
// that is not finite and positive.
GXMAYA_API MObject createSphere(const std::string& name, double radius, const MObject& parent = MObject());

}  // namespace gxplatform
