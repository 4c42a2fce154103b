/*
 * Continues the chain past the path when stretch is below full. Transforms that the plain
 * placement puts beyond the end (or, when reversed, before the start) are blended towards a point
 * one spacing beyond their neighbour, so the tail walks outward in a line. The forward pass counts
 * up from the start and the backward pass counts down from the end. Each candidate therefore
 * builds on a neighbour already moved in the same pass. A reverse value between the two thresholds
 * leaves the translations untouched.
 */
#include "TailExtension.h"

#include "ChainThresholds.h"
#include "NormalisedIndex.h"

namespace {

// The neighbour's spacing step towards the path's end point `pathEnd`; once the
// neighbour has passed the end (the way to it turns against the outward tangent) the
// step follows the tangent instead. A neighbour on the end point gives no step.
Imath::V3d tailCandidate(const Imath::V3d& neighbour, const Imath::V3d& pathEnd, const Imath::V3d& outwardTangent,
                         double spacing) {
    const Imath::V3d towardsEnd = pathEnd - neighbour;
    const Imath::V3d heading = (outwardTangent ^ towardsEnd) < 0.0 ? outwardTangent : towardsEnd;
    return neighbour + heading.normalized() * spacing;
}

Imath::V3d mixByStretch(const Imath::V3d& own, const Imath::V3d& candidate, double stretch) {
    // Stretch 1 keeps `own`; for example, stretch 0.25 gives 0.25·own + 0.75·candidate.
    return stretch * own + (1.0 - stretch) * candidate;
}

void extendForwards(const SplinePath& path, double curveLength, double stretch, double baseLength, double move,
                    std::int32_t numTransform, double spacing, std::vector<Imath::V3d>& outputTranslate) {
    const Imath::V3d endTangent = path.tangentAt(1.0f);
    for (std::int32_t i = 1; i < numTransform; ++i) {
        // For 5 transforms with baseLength 10, move 0 and curveLength 8, transform 4 sits at 10 >
        // 8 and is extended, while transform 3 at 7.5 is not.
        const double arcPosition = static_cast<double>(normalisedIndex(i, numTransform)) * baseLength + move;
        if (arcPosition > curveLength) {
            // Element i - 1 may already have been moved in this loop, so each extended transform
            // steps on from the previous one.
            const Imath::V3d candidate = tailCandidate(outputTranslate[i - 1], path.pointAt(1.0f), endTangent, spacing);
            outputTranslate[i] = mixByStretch(outputTranslate[i], candidate, stretch);
        }
    }
}

void extendBackwards(const SplinePath& path, double curveLength, double stretch, double baseLength, double move,
                     std::int32_t numTransform, double spacing, std::vector<Imath::V3d>& outputTranslate) {
    const Imath::V3d outwardTangent = -path.tangentAt(0.0f);
    // The last transform has no neighbour above it and is never extended.
    for (std::int32_t i = numTransform - 2; i >= 0; --i) {
        const double arcPosition =
            static_cast<double>(normalisedIndex(i, numTransform)) * baseLength + (curveLength - baseLength) + move;
        if (arcPosition < 0.0) {
            const Imath::V3d candidate =
                tailCandidate(outputTranslate[i + 1], path.pointAt(0.0f), outwardTangent, spacing);
            outputTranslate[i] = mixByStretch(outputTranslate[i], candidate, stretch);
        }
    }
}

}  // namespace

void extendTail(const SplinePath& path, double curveLength, double stretch, double reverse, double baseLength,
                double move, std::int32_t numTransform, std::vector<Imath::V3d>& outputTranslate) {
    // The negated test also returns on a NaN stretch. Requiring two transforms keeps `numTransform
    // - 1` above zero in the spacing.
    if (!(stretch < chainThreshold::kFullStretch) || numTransform < 2) {
        return;
    }
    // The arc gap between neighbouring transforms; 10 over 5 transforms gives 2.5.
    const double spacing = baseLength / static_cast<double>(numTransform - 1);
    if (reverse < chainThreshold::kFullyForwards) {
        extendForwards(path, curveLength, stretch, baseLength, move, numTransform, spacing, outputTranslate);
    } else if (reverse > chainThreshold::kFullyBackwards) {
        extendBackwards(path, curveLength, stretch, baseLength, move, numTransform, spacing, outputTranslate);
    }
}
