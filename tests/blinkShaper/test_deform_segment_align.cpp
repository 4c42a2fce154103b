// The similarity frames: setMatrixScale and segmentAlignMatrix.
#include <gtest/gtest.h>

#include "DeformFixture.h"
#include "nodes/blinkShaper/SegmentAlign.h"

namespace {

using blinkShaper::RestOrigin;
using blinkShaper::SegmentPair;
using deformFixture::near;

TEST(DeformSegmentAlign, SetMatrixScaleRescalesTheFirstThreeRowsOnly) {
    Imath::M44d m(2.0, 0.0, 0.0, 7.0,  //
                  0.0, 0.0, 0.0, 8.0,  //
                  0.0, 3.0, 4.0, 9.0,  //
                  5.0, 6.0, 7.0, 1.0);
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
        SegmentPair segments;
        Imath::V3d probe;     // a rest point
        Imath::V3d expected;  // where it goes
    };
    const Case cases[] = {
        {"pure translation", {{5, 0, 0}, {6, 0, 0}, {0, 0, 0}, {1, 0, 0}}, {0, 1, 0}, {5, 1, 0}},
        {"quarter turn about z, doubled", {{1, 1, 1}, {1, 3, 1}, {0, 0, 0}, {1, 0, 0}}, {0, 0, 1}, {1, 1, 3}},
        {"quarter turn about z, the side point", {{1, 1, 1}, {1, 3, 1}, {0, 0, 0}, {1, 0, 0}}, {0, 1, 0}, {-1, 1, 1}},
        {"opposite direction: a half turn", {{0, 0, 0}, {-1, 0, 0}, {0, 0, 0}, {1, 0, 0}}, {2, 0, 0}, {-2, 0, 0}},
        {"rest start away from the origin", {{0, 0, 0}, {0, 1, 0}, {2, 2, 2}, {3, 2, 2}}, {3, 2, 2}, {0, 1, 0}},
        {"zero rest segment: scale 1", {{4, 0, 0}, {4, 5, 0}, {1, 1, 1}, {1, 1, 1}}, {1, 2, 1}, {4, 1, 0}},
        {"zero new segment: everything on the new start",
         {{4, 0, 0}, {4, 0, 0}, {0, 0, 0}, {1, 0, 0}},
         {0, 1, 0},
         {4, 0, 0}},
    };
    for (const Case& c : cases) {
        Imath::M44d frame;
        blinkShaper::segmentAlignMatrix(frame, c.segments, RestOrigin::at(c.segments.restStart));
        EXPECT_TRUE(near(c.segments.restStart * frame, c.segments.newStart)) << c.name;
        EXPECT_TRUE(near(c.probe * frame, c.expected)) << c.name << ": " << c.probe * frame;
        EXPECT_TRUE(std::isfinite((c.probe * frame).length())) << c.name;
    }
}

}  // namespace
