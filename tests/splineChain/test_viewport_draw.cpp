/*
 * Checks what MyNode's viewport draw records for its cached path, using a recording draw manager.
 * Control point counts that do not form whole cubic segments (0, 1, 2, 3, 5, 6, 8) must record
 * nothing. Whole chains (4, 7, 10 points) must record a colour, then one 3D line strip of 30
 * samples. The samples must match an independent De Casteljau evaluation at parameters even in t.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "nodes/splineChain/MyNode.h"

namespace {

using Call = MHWRender::MUIDrawManager::RecordedCall;

// Points at x = i, y = sin i, z = 0.5 i², so no three are collinear and x rises with the index.
std::vector<Imath::V3d> chainOf(std::size_t count) {
    std::vector<Imath::V3d> points;
    for (std::size_t i = 0; i < count; ++i)
        points.emplace_back(static_cast<double>(i), std::sin(static_cast<double>(i)), 0.5 * static_cast<double>(i * i));
    return points;
}

// De Casteljau on one cubic segment: an evaluation independent of the node's own.
Imath::V3d bezier(const Imath::V3d* p, double v) {
    Imath::V3d a = p[0] + (p[1] - p[0]) * v, b = p[1] + (p[2] - p[1]) * v, c = p[2] + (p[3] - p[2]) * v;
    Imath::V3d d = a + (b - a) * v, e = b + (c - b) * v;
    return d + (e - d) * v;
}

// The chain at global parameter t: segment floor(t * n), with t = 1 the end of the last.
// The position along the chain is a single-precision product, as the path keeps it.
Imath::V3d chainPoint(const std::vector<Imath::V3d>& points, float t) {
    // Integer division: 7 points give (7 - 1) / 3 = 2 segments.
    const int segments = static_cast<int>(points.size() - 1) / 3;
    const float along = static_cast<float>(segments) * t;
    // The clamp keeps t = 1 on the last segment: along = 2 becomes s = 1 with local parameter 1,
    // the chain's end point.
    const int s = std::min(static_cast<int>(std::floor(along)), segments - 1);
    return bezier(&points[3 * s], static_cast<float>(along - static_cast<float>(s)));
}

// A fresh node with only its cached path set; the draw manager returns its calls in order.
std::vector<Call> drawn(const std::vector<Imath::V3d>& points) {
    MyNode node;
    node.cachedPath.controlPoints = points;
    MHWRender::MUIDrawManager drawManager;
    node.draw(drawManager);
    return drawManager.recordedCalls();
}

}  // namespace

TEST(ViewportDraw, IncompleteChainsDrawNothing) {
    for (std::size_t count : {0u, 1u, 2u, 3u, 5u, 6u, 8u}) EXPECT_TRUE(drawn(chainOf(count)).empty()) << count;
}

TEST(ViewportDraw, OneBlueStripOfThirtySamplesEvenInParameter) {
    for (std::size_t count : {4u, 7u, 10u}) {
        SCOPED_TRACE(count);
        const auto points = chainOf(count);
        const auto calls = drawn(points);
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].kind, Call::kSetColor);
        EXPECT_EQ(calls[0].color, MColor(0.25f, 0.25f, 1.0f, 1.0f));
        EXPECT_EQ(calls[1].kind, Call::kLineStrip);
        EXPECT_FALSE(calls[1].draw2D);
        ASSERT_EQ(calls[1].points.size(), 30u);
        for (int i = 0; i < 30; ++i) {
            // Rounded to float after the double division, so i = 29 gives exactly 1.
            const float t = static_cast<float>(i / 29.0);
            const Imath::V3d expected = chainPoint(points, t);
            const MPoint& p = calls[1].points[i];
            EXPECT_NEAR(p.x, expected.x, 1e-9) << i;
            EXPECT_NEAR(p.y, expected.y, 1e-9) << i;
            EXPECT_NEAR(p.z, expected.z, 1e-9) << i;
            EXPECT_EQ(p.w, 1.0);
        }
        EXPECT_EQ(calls[1].points.front(), MPoint(points.front().x, points.front().y, points.front().z));
        EXPECT_NEAR(calls[1].points.back().z, points.back().z, 1e-12);
    }
}

TEST(ViewportDraw, InnerAnchorIsNotASample) {
    const auto points = chainOf(7);
    // With 7 points the recording is the colour then the strip, so index 1 is the strip.
    const auto strip = drawn(points)[1].points;
    // Samples 14 and 15 straddle the inner anchor at t = 0.5.
    EXPECT_LT(strip[14].x, points[3].x);
    // Within each segment x runs linearly, 3 per unit of along: t = 14/29 gives about 2.90, t =
    // 15/29 about 3.10.
    EXPECT_GT(strip[15].x, points[3].x);
}
