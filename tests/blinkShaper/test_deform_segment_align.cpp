// The similarity frames: setMatrixScale and segmentAlignMatrix.
#include <gtest/gtest.h>

#include "nodes/blinkShaper/placement/MatrixScale.h"
#include "nodes/blinkShaper/placement/SegmentAlign.h"
#include "tests/blinkShaper/DeformFixture.h"

namespace {

using blinkShaper::RestOrigin;
using blinkShaper::Segment;
using blinkShaper::SegmentMove;
using deformFixture::near;

TEST(DeformSegmentAlign, SetMatrixScaleRescalesTheFirstThreeRowsOnly) {
    Imath::M44d m(2.0, 0.0, 0.0, 7.0,  //
                  0.0, 0.0, 0.0, 8.0,  //
                  0.0, 3.0, 4.0, 9.0,  //
                  5.0, 6.0, 7.0, 1.0);
    // Each of the first three rows keeps its direction and takes the matching component as its new
    // length. Row 0 is (2, 0, 0), of length 2, and becomes (3, 0, 0). Row 2 is (0, 3, 4), of
    // length 5, and is scaled to length 10, giving (0, 6, 8). The fourth column and the
    // translation row are left as they were.
    blinkShaper::setMatrixScale(m, Imath::V3d(3.0, 5.0, 10.0));
    const Imath::M44d expected(3.0, 0.0, 0.0, 7.0,  //
                               0.0, 0.0, 0.0, 8.0,  // a zero row stays zero
                               0.0, 6.0, 8.0, 9.0,  //
                               5.0, 6.0, 7.0, 1.0);
    EXPECT_EQ(m, expected);
}

TEST(DeformSegmentAlign, CarriesTheRestSegmentOntoTheNewOne) {
    struct Case {
        const char* name;
        Segment rest;
        Segment onto;
        Imath::V3d probe;     // a rest point
        Imath::V3d expected;  // where it goes
    };
    // clang-format off
    const Case cases[] = {
        // name                                    rest {start, end}       onto {start, end}        probe      expected
        {"pure translation",                      {{0, 0, 0}, {1, 0, 0}}, {{5, 0, 0}, {6, 0, 0}},  {0, 1, 0}, {5, 1, 0}},
        {"quarter turn about z, doubled",         {{0, 0, 0}, {1, 0, 0}}, {{1, 1, 1}, {1, 3, 1}},  {0, 0, 1}, {1, 1, 3}},
        {"quarter turn about z, the side point",  {{0, 0, 0}, {1, 0, 0}}, {{1, 1, 1}, {1, 3, 1}},  {0, 1, 0}, {-1, 1, 1}},
        {"opposite direction: a half turn",       {{0, 0, 0}, {1, 0, 0}}, {{0, 0, 0}, {-1, 0, 0}}, {2, 0, 0}, {-2, 0, 0}},
        {"rest start away from the origin",       {{2, 2, 2}, {3, 2, 2}}, {{0, 0, 0}, {0, 1, 0}},  {3, 2, 2}, {0, 1, 0}},
        {"zero rest segment: scale 1",            {{1, 1, 1}, {1, 1, 1}}, {{4, 0, 0}, {4, 5, 0}},  {1, 2, 1}, {4, 1, 0}},
        {"zero new segment: everything on the new start", {{0, 0, 0}, {1, 0, 0}}, {{4, 0, 0}, {4, 0, 0}},  {0, 1, 0}, {4, 0, 0}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SegmentMove move;
        move.rest = c.rest;
        move.onto = c.onto;
        Imath::M44d frame;
        // The frame turns and scales about the rest start, then moves it onto the new start. In
        // the doubled quarter-turn cases, the rest direction +x goes to +y with length 2. The
        // probe (0, 0, 1) lies on the turn axis, so it becomes (0, 0, 2) from (1, 1, 1), giving
        // (1, 1, 3). The side point (0, 1, 0) turns to (-1, 0, 0), doubles to (-2, 0, 0) and lands
        // at (-1, 1, 1).
        blinkShaper::segmentAlignMatrix(frame, move, RestOrigin::at(c.rest.start));
        EXPECT_TRUE(near(c.rest.start * frame, c.onto.start)) << c.name;
        EXPECT_TRUE(near(c.probe * frame, c.expected)) << c.name << ": " << c.probe * frame;
        // The zero-length cases must still give finite points, not merely points near the expected
        // ones.
        EXPECT_TRUE(std::isfinite((c.probe * frame).length())) << c.name;
    }
}

}  // namespace
