#pragma once
// Where the transforms go along the path: the settings that both the transform loop
// (TransformEvaluation.h) and the tail (TailExtension.h) read.
#include <cstdint>

namespace splineChain {

struct ChainPlacement {
    std::int32_t numTransform = 0;
    double baseLength = 0.0;   // the arc length the transforms cover, unstretched
    double move = 0.0;         // slides them along the path by this arc length
    double reverse = 0.0;      // 0 lays them from the path's start, 1 so that they end at its end
    double stretch = 0.0;      // above 0 places them by the controls' pins as well
    double curveLength = 0.0;  // the path's length, path.lengthAt(1.0f)

    // Where transform i sits along the chain, in [0, 1]: i / (numTransform - 1) in single
    // precision. A lone transform (or none) has no spacing to divide by: it sits where
    // the first of many would.
    float normalisedIndex(std::int32_t i) const {
        if (numTransform < 2) {
            return 0.0f;
        }
        return static_cast<float>(i) / static_cast<float>(numTransform - 1);
    }
};

}  // namespace splineChain
