#pragma once
// Reading the geometry of shape nodes for the Maya function sets. Private to the
// stand-in; the caller holds the scene lock.
#include <maya/MTypes.h>

#include <variant>

#include "MatrixConversion.h"
#include "SceneStore.h"

namespace gxplatform::detail {

// The node's geometry of type G; null when the node is gone or holds other geometry.
template <class G>
const G* geometryOf(std::uint64_t handle) {
    NodeRecord* record = scene().node(handle);
    return record ? std::get_if<G>(&record->geometry) : nullptr;
}

// The matrix that takes the shape's object space into `space`: the world matrix for
// kWorld, the identity for the object-like spaces; false for kInvalid.
inline bool spaceMatrix(std::uint64_t handle, MSpace::Space space, Imath::M44d& matrix) {
    if (space == MSpace::kInvalid) return false;
    matrix = space == MSpace::kWorld ? scene().worldMatrix(handle) : Imath::M44d();
    return true;
}

}  // namespace gxplatform::detail
