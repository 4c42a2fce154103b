// The base-point build.
#include "nodes/blinkShaper/mesh/BasePoints.h"

#include <maya/MFnMesh.h>
#include <maya/MPointArray.h>

namespace blinkShaper {

namespace {

// The mesh's points in world space; the point's w is dropped, not divided by.
std::vector<Imath::V3d> meshPoints(const MObject& mesh) {
    MPointArray points;
    MFnMesh(mesh).getPoints(points, MSpace::kWorld);  // a failed read leaves no points
    std::vector<Imath::V3d> result(points.length());
    for (unsigned int i = 0; i < points.length(); ++i) result[i] = Imath::V3d(points[i].x, points[i].y, points[i].z);
    return result;
}

}  // namespace

void buildBasePoints(const GxMesh& meshBase, const DeformAttributes& record, std::vector<Imath::V3d>& basePoints) {
    basePoints = meshBase.value.isNull() ? record.points : meshPoints(meshBase.value);
    for (Imath::V3d& point : basePoints) point = point * record.matrix;
}

}  // namespace blinkShaper
