#pragma once
// Where transform i of numTransform sits along the chain, in [0, 1].
#include <cstdint>

// i / (numTransform - 1) in single precision. A lone transform (or none) has no spacing
// to divide by: it sits where the first of many would.
inline float normalisedIndex(std::int32_t i, std::int32_t numTransform) {
    if (numTransform < 2) {
        return 0.0f;
    }
    return static_cast<float>(i) / static_cast<float>(numTransform - 1);
}
