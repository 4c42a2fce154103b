#pragma once
// Reading an array that the host sends with logical indices into a dense array.
#include <cstddef>
#include <cstdint>
#include <vector>

// A dense array of `size` entries of `fill`, with the sparse pairs (indices[j], values[j])
// applied in order. When the two counts differ the sparse value counts as absent. Only
// the first min(count, size) pairs are considered; a pair whose index lies outside the
// dense array is skipped. A later pair naming the same position wins.
template <class T>
std::vector<T> denseFromSparse(const std::vector<std::int32_t>& indices, const std::vector<T>& values, std::size_t size,
                               T fill) {
    std::vector<T> dense(size, fill);
    if (indices.size() != values.size()) return dense;
    const std::size_t applied = indices.size() < size ? indices.size() : size;
    for (std::size_t j = 0; j < applied; ++j) {
        const std::int32_t index = indices[j];
        if (index >= 0 && static_cast<std::size_t>(index) < size) dense[static_cast<std::size_t>(index)] = values[j];
    }
    return dense;
}
