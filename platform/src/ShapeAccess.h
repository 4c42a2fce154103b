#pragma once
// Reading the geometry of shape nodes for the Maya function sets. Private to the
// stand-in; the caller holds the scene lock.
#include <maya/MPointArray.h>
#include <maya/MTypes.h>

#include <optional>
#include <variant>
#include <vector>

#include "platform/src/MatrixConversion.h"
#include "platform/src/SceneStore.h"

namespace gxplatform::detail {

// The node's geometry of type G; null when the node is gone or holds other geometry.
template <class G>
const G* geometryOf(std::uint64_t handle) {
    const NodeRecord* record = scene().node(handle);
    return record ? std::get_if<G>(&record->geometry) : nullptr;
}

// The matrix that takes the shape's object space into `space`: the world matrix for
// kWorld, the identity for the object-like spaces; none for kInvalid.
inline std::optional<Imath::M44d> spaceMatrix(std::uint64_t handle, MSpace::Space space) {
    if (space == MSpace::kInvalid) return std::nullopt;
    return space == MSpace::kWorld ? scene().worldMatrix(handle) : Imath::M44d();
}

// `points` of object space taken through `matrix` into `array`, which holds them alone.
inline void setPointsThrough(const std::vector<Imath::V3d>& points, const Imath::M44d& matrix, MPointArray& array) {
    array.setLength(static_cast<unsigned int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i)
        array[static_cast<unsigned int>(i)] = cartesianThrough(points[i], matrix);
}

}  // namespace gxplatform::detail
