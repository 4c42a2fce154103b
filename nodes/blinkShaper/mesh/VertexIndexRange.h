#pragma once
// Whether stored vertex indices address a base point: the guard that keeps every later
// read of basePoints, and every write of the record's points, inside the mesh.
#include <cstddef>
#include <optional>
#include <vector>

namespace blinkShaper {

inline bool isBasePointIndex(int index, std::size_t basePointCount) {
    return index >= 0 && static_cast<std::size_t>(index) < basePointCount;
}

// The first index of `indices` outside [0, basePointCount), if any.
inline std::optional<int> firstOutsideIndex(const std::vector<int>& indices, std::size_t basePointCount) {
    for (int index : indices)
        if (!isBasePointIndex(index, basePointCount)) return index;
    return std::nullopt;
}

// The count as the messages print it: an int, saturated for meshes beyond its range.
inline int printableCount(std::size_t count) {
    constexpr std::size_t kLargest = 2147483647;
    return static_cast<int>(count < kLargest ? count : kLargest);
}

}  // namespace blinkShaper
