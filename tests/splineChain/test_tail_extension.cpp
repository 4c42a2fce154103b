#include <gtest/gtest.h>

#include <limits>

#include "nodes/splineChain/transforms/TailExtension.h"

namespace {

using splineChain::ChainPlacement;
using splineChain::SplinePath;

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The straight path from (0,0,0) to (3,0,0), evenly parameterised: length 3, tangent +X.
SplinePath straightPath() {
    SplinePath path;
    path.controlPoints = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    return path;
}

Imath::V3d onX(double x) { return Imath::V3d(x, 0.0, 0.0); }

struct Inputs {
    double stretch, reverse, baseLength, move;
};

struct Case {
    const char* name;
    Inputs in;
    std::vector<Imath::V3d> loop;      // as the parallel loop left outputTranslate
    std::vector<Imath::V3d> expected;  // after the tail
};

void runCases(const std::vector<Case>& cases) {
    const SplinePath path = straightPath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Imath::V3d> translate = c.loop;
        ChainPlacement placement;
        placement.numTransform = static_cast<std::int32_t>(translate.size());
        placement.baseLength = c.in.baseLength;
        placement.move = c.in.move;
        placement.reverse = c.in.reverse;
        placement.stretch = c.in.stretch;
        placement.curveLength = 3.0;
        splineChain::extendTail(path, placement, translate);
        ASSERT_EQ(translate.size(), c.expected.size());
        for (std::size_t i = 0; i < translate.size(); ++i) {
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_NEAR(translate[i][axis], c.expected[i][axis], 1e-6) << "transform " << i << " axis " << axis;
            }
        }
    }
}

const std::vector<Imath::V3d> kPinnedAtEnd = {onX(0), onX(2), onX(3), onX(3), onX(3)};

TEST(TailExtension, ForwardPassSpacesTransformsPastTheEnd) {
    // Five transforms over baseLength 8 sit at arc 0, 2, 4, 6, 8 on a path 3 long: the
    // last three are re-placed 2 apart, first towards the end point, then along the tangent.
    runCases({
        {"full tail", {0.0, 0.0, 8.0, 0.0}, kPinnedAtEnd, {onX(0), onX(2), onX(4), onX(6), onX(8)}},
        // Each mixes 0.25 of its loop place (3) with 0.75 of a candidate 2 past its
        // neighbour's new place: 3.75, then 5.0625, then 6.046875.
        {"blended by stretch",
         {0.25, 0.0, 8.0, 0.0},
         kPinnedAtEnd,
         {onX(0), onX(2), onX(3.75), onX(5.0625), onX(6.046875)}},
        // Only transform 2 (arc 4) is past the end; its neighbour is off the path.
        {"neighbour short of the end heads for the end point",
         {0.0, 0.0, 4.0, 0.0},
         {onX(0), {0, 0, 4}, onX(3)},
         {onX(0), {0, 0, 4}, {1.2, 0, 2.4}}},
        {"neighbour past the end follows the tangent",
         {0.0, 0.0, 4.0, 0.0},
         {onX(0), {5, 0, 4}, onX(3)},
         {onX(0), {5, 0, 4}, {7, 0, 4}}},
        // Transform 0 is never moved: on the end point it gives no direction, and every
        // follower lands on the end point too.
        {"neighbour on the end point",
         {0.0, 0.0, 8.0, 3.0},
         {onX(3), onX(3), onX(3), onX(3), onX(3)},
         {onX(3), onX(3), onX(3), onX(3), onX(3)}},
    });
}

TEST(TailExtension, BackwardPassSpacesTransformsBeforeTheStart) {
    // Reversed, the arc positions are u x 8 + (3 - 8): -5, -3, -1, 1, 3; transforms 2, 1
    // and 0 are re-placed in that order, away from the start along -X.
    const std::vector<Imath::V3d> loop = {onX(0), onX(0), onX(0), onX(1), onX(3)};
    runCases({
        {"full tail", {0.0, 1.0, 8.0, 0.0}, loop, {onX(-5), onX(-3), onX(-1), onX(1), onX(3)}},
        {"blended by stretch", {0.5, 1.0, 8.0, 0.0}, loop, {onX(-1.625), onX(-1.25), onX(-0.5), onX(1), onX(3)}},
    });
}

TEST(TailExtension, LeavesTheLoopsPlacesAloneOutsideItsConditions) {
    const std::vector<Imath::V3d> loop = {onX(0), onX(1.5), onX(3), onX(3), onX(3)};
    const std::vector<Imath::V3d> fourOnPath = {onX(0), onX(1), onX(2), onX(3)};
    runCases({
        {"stretch at the threshold", {0.99999, 0.0, 8.0, 0.0}, loop, loop},
        {"full stretch", {1.0, 0.0, 8.0, 0.0}, loop, loop},
        {"NaN stretch", {kNaN, 0.0, 8.0, 0.0}, loop, loop},
        {"reverse just above forwards", {0.0, 0.00001, 8.0, 0.0}, loop, loop},
        {"reverse in the middle", {0.0, 0.5, 8.0, 0.0}, loop, loop},
        {"reverse just below backwards", {0.0, 0.99999, 8.0, -20.0}, loop, loop},
        {"NaN reverse", {0.0, kNaN, 8.0, 0.0}, loop, loop},
        // Arc positions 0, 1, 2, 3: the last ends exactly at the end (forwards) ...
        {"arc position at the end", {0.0, 0.0, 3.0, 0.0}, fourOnPath, fourOnPath},
        // ... and reversed they are 0, 1, 2, 3 again: the first starts exactly at the start.
        {"arc position at the start", {0.0, 1.0, 3.0, 0.0}, fourOnPath, fourOnPath},
        {"no transforms", {0.0, 0.0, 8.0, 100.0}, {}, {}},
        {"one transform", {0.0, 0.0, 8.0, 100.0}, {onX(3)}, {onX(3)}},
        {"one reversed transform", {0.0, 1.0, 8.0, -100.0}, {onX(0)}, {onX(0)}},
    });
}

}  // namespace
