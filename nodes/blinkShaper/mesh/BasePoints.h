#pragma once
// The base points: the rest position of every mesh vertex in world space. They come
// from the base mesh's world-space points when a mesh is connected, otherwise from the
// record's points as the host passed them; either way each is then taken through the
// record's matrix (the mesh's points too: they are carried through it once more).
#include <ImathVec.h>

#include <vector>

#include "runtime/DeformAttributes.h"
#include "runtime/GxValues.h"

namespace blinkShaper {

void buildBasePoints(const GxMesh& meshBase, const DeformAttributes& record, std::vector<Imath::V3d>& basePoints);

}  // namespace blinkShaper
