#include "nodes/splineChain/transforms/TailExtension.h"

#include "nodes/splineChain/ChainThresholds.h"

namespace splineChain {

namespace {

// The end of the path that a tail runs out of: its end point, and the tangent there
// pointing away from the path.
struct PathEnd {
    Imath::V3d point;
    Imath::V3d outwardTangent;
};

// The neighbour's spacing step towards the path's end point; once the neighbour has
// passed the end (the way to it turns against the outward tangent) the step follows the
// tangent instead. A neighbour on the end point gives no step.
Imath::V3d tailCandidate(const PathEnd& end, const Imath::V3d& neighbour, double spacing) {
    const Imath::V3d towardsEnd = end.point - neighbour;
    const Imath::V3d heading = (end.outwardTangent ^ towardsEnd) < 0.0 ? end.outwardTangent : towardsEnd;
    return neighbour + heading.normalized() * spacing;
}

// Moves `place` to its mix with the candidate: stretch of its own, the rest the candidate's.
void mixInCandidate(Imath::V3d& place, const Imath::V3d& candidate, double stretch) {
    place = stretch * place + (1.0 - stretch) * candidate;
}

void extendForwards(const SplinePath& path, const ChainPlacement& placement, double spacing,
                    std::vector<Imath::V3d>& outputTranslate) {
    PathEnd end;
    end.outwardTangent = path.tangentAt(1.0f);
    end.point = path.pointAt(1.0f);
    for (std::int32_t i = 1; i < placement.numTransform; ++i) {
        const double arcPosition =
            static_cast<double>(placement.normalisedIndex(i)) * placement.baseLength + placement.move;
        if (arcPosition > placement.curveLength) {
            const Imath::V3d candidate = tailCandidate(end, outputTranslate[i - 1], spacing);
            mixInCandidate(outputTranslate[i], candidate, placement.stretch);
        }
    }
}

void extendBackwards(const SplinePath& path, const ChainPlacement& placement, double spacing,
                     std::vector<Imath::V3d>& outputTranslate) {
    PathEnd start;
    start.outwardTangent = -path.tangentAt(0.0f);
    start.point = path.pointAt(0.0f);
    for (std::int32_t i = placement.numTransform - 2; i >= 0; --i) {
        const double arcPosition = static_cast<double>(placement.normalisedIndex(i)) * placement.baseLength +
                                   (placement.curveLength - placement.baseLength) + placement.move;
        if (arcPosition < 0.0) {
            const Imath::V3d candidate = tailCandidate(start, outputTranslate[i + 1], spacing);
            mixInCandidate(outputTranslate[i], candidate, placement.stretch);
        }
    }
}

}  // namespace

void extendTail(const SplinePath& path, const ChainPlacement& placement, std::vector<Imath::V3d>& outputTranslate) {
    if (!(placement.stretch < threshold::kFullStretch) || placement.numTransform < 2) {
        return;
    }
    const double spacing = placement.baseLength / static_cast<double>(placement.numTransform - 1);
    if (placement.reverse < threshold::kFullyForwards) {
        extendForwards(path, placement, spacing, outputTranslate);
    } else if (placement.reverse > threshold::kFullyBackwards) {
        extendBackwards(path, placement, spacing, outputTranslate);
    }
}

}  // namespace splineChain
