/*
 * Tests buildSplinePath, which turns control frames into Bezier control points. Each control's
 * position (row 3) becomes an anchor, and each chord between neighbours gets two handles. A handle
 * lies along its control's X axis (row 0). Its length is tangentScale times that chord's length
 * times the axis length. So n controls give 3n - 2 points.
 */
#include <gtest/gtest.h>

#include "nodes/splineChain/path/ChainPathBuilder.h"

namespace {

using splineChain::buildSplinePath;
using splineChain::SplinePath;

// A control frame at `position` whose X axis (row 0) is `xAxis`.
Imath::M44d frame(const Imath::V3d& position, const Imath::V3d& xAxis = Imath::V3d(1.0, 0.0, 0.0)) {
    // Only the X axis and the position are written; the other entries keep their identity values.
    Imath::M44d m;
    m[0][0] = xAxis.x;
    m[0][1] = xAxis.y;
    m[0][2] = xAxis.z;
    m[3][0] = position.x;
    m[3][1] = position.y;
    m[3][2] = position.z;
    return m;
}

// ASSERT returns from the helper on a count mismatch, before any point is indexed.
void expectPoints(const SplinePath& path, const std::vector<Imath::V3d>& expected) {
    ASSERT_EQ(path.controlPoints.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(path.controlPoints[i][axis], expected[i][axis], 1e-12) << "point " << i << " axis " << axis;
        }
    }
}

TEST(ChainPathBuilder, TwoControlsGiveOneSegmentWithHandlesAlongEachXAxis) {
    // The chord is 5 long; handle lengths are tangentScale x chord x |X|: 0.3 x 5 x 2 = 3
    // forwards along control 0's X, 0.3 x 5 x 0.5 = 0.75 backwards along control 1's.
    const SplinePath path = buildSplinePath({frame({0, 0, 0}, {2, 0, 0}), frame({3, 4, 0}, {0, 0.5, 0})}, 0.3);
    // The second point is the origin plus 3 along +X. The third is (3,4,0) minus 0.75 along +Y,
    // which gives y = 3.25.
    expectPoints(path, {{0, 0, 0}, {3, 0, 0}, {3, 3.25, 0}, {3, 4, 0}});
}

TEST(ChainPathBuilder, HandlesTakeTheirShareOfEachNeighbouringChord) {
    struct Case {
        const char* name;
        std::vector<Imath::M44d> frames;
        std::vector<Imath::V3d> expected;
    };
    // The inner control at x = 1 uses each of its own chords: 1 - 0.33 x 1 = 0.67 backwards and 1
    // + 0.33 x 2 = 1.66 forwards.
    const Case cases[] = {
        {"three controls",
         {frame({0, 0, 0}), frame({1, 0, 0}), frame({3, 0, 0})},
         {{0, 0, 0}, {0.33, 0, 0}, {0.67, 0, 0}, {1, 0, 0}, {1.66, 0, 0}, {2.34, 0, 0}, {3, 0, 0}}},
        {"zero X axis puts both handles on the control",
         {frame({0, 0, 0}), frame({1, 1, 0}, {0, 0, 0}), frame({1, 2, 0}, {0, 1, 0})},
         {{0, 0, 0}, {0.33 * std::sqrt(2.0), 0, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 2 - 0.33, 0}, {1, 2, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectPoints(buildSplinePath(c.frames, 0.33), c.expected);
    }
}

TEST(ChainPathBuilder, NControlsGive3nMinus2PointsWithAnchorsOnTheControls) {
    // Every third point from index 0 is an anchor and must equal its control's position exactly.
    for (std::size_t n : {2u, 3u, 5u, 8u}) {
        SCOPED_TRACE(n);
        std::vector<Imath::M44d> frames;
        for (std::size_t i = 0; i < n; ++i) frames.push_back(frame({double(i), double(i * i), 1.0}, {0, 1, 0}));
        const SplinePath path = buildSplinePath(frames, 0.5);
        ASSERT_EQ(path.controlPoints.size(), 3 * n - 2);
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_EQ(path.controlPoints[3 * i], Imath::V3d(double(i), double(i * i), 1.0));
        }
    }
}

}  // namespace
