// The start line and the lid blocks from the middle column pair's keys, with the two
// faults of keys from which no start line can be computed.
#include <gtest/gtest.h>

#include <limits>

#include "nodes/blinkShaper/curves/StartLine.h"

namespace {

using blinkShaper::EyelidColumn;
using blinkShaper::LidShapeFault;

// Middle columns on the line u = 0: closed key at the origin, the other keys along v.
struct Keys {
    float upperOpen, upperOpenBase, upperOverOpen;
    float lowerOpen, lowerOpenBase, lowerOverOpen;
};

struct Case {
    const char* name;
    Keys keys;
    float offset;
    LidShapeFault fault;
    float startLine, upperDrive, lowerDrive;
    Imath::V2f upperDirection, lowerDirection;
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

const Case kCases[] = {
    // b = 0.25, c = 0.25: h = 0.25, a = 0.5, r = 2; the lower drive takes the upper r.
    {"both travels alike",
     {0.5f, 0.25f, 0.75f, -0.25f, -0.25f, -0.5f},
     0.0f,
     LidShapeFault::kNone,
     0.0f,
     3.0f,
     3.0f,
     {0.0f, 1.0f},
     {0.0f, -1.0f}},
    {"only the upper lid travels",
     {0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f},
     0.0f,
     LidShapeFault::kNone,
     -1.0f,
     1.0f,
     1.0f,
     {0.0f, 1.0f},
     {0.0f, 0.0f}},
    {"upper 0.25, lower 0.75",
     {0.25f, 0.25f, 0.25f, -0.75f, -0.75f, -0.75f},
     0.0f,
     LidShapeFault::kNone,
     0.5f,
     1.0f,
     1.0f,
     {0.0f, 1.0f},
     {0.0f, -1.0f}},
    {"upper 0.75, lower 0.25",
     {0.75f, 0.75f, 0.75f, -0.25f, -0.25f, -0.25f},
     0.0f,
     LidShapeFault::kNone,
     -0.5f,
     1.0f,
     1.0f,
     {0.0f, 1.0f},
     {0.0f, -1.0f}},
    // The offset tilts towards +u by a tenth of itself: w = (1, 1) and (1, -1).
    {"offset 10",
     {0.5f, 0.5f, 1.0f, -0.5f, -0.5f, -1.0f},
     10.0f,
     LidShapeFault::kNone,
     0.0f,
     2.0f,
     2.0f,
     {0.70710677f, 0.70710677f},
     {0.70710677f, -0.70710677f}},
    // Mended: the upper open base on the closed key divides by zero.
    {"no upper open-base travel",
     {0.5f, 0.0f, 0.75f, -0.25f, -0.25f, -0.5f},
     0.0f,
     LidShapeFault::kNoUpperOpenBaseTravel,
     0,
     0,
     0,
     {0, 0},
     {0, 0}},
    {"no travel at all",
     {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
     0.0f,
     LidShapeFault::kNoUpperOpenBaseTravel,
     0,
     0,
     0,
     {0, 0},
     {0, 0}},
    {"a key that is not a number",
     {0.5f, 0.25f, kNaN, -0.25f, -0.25f, -0.5f},
     0.0f,
     LidShapeFault::kNotFinite,
     0,
     0,
     0,
     {0, 0},
     {0, 0}},
    {"a travel too small to divide by",
     {3e38f, 1e-38f, 3e38f, 0.0f, 0.0f, 0.0f},
     0.0f,
     LidShapeFault::kNotFinite,
     0,
     0,
     0,
     {0, 0},
     {0, 0}},
};

EyelidColumn column(float open, float openBase, float overOpen) {
    EyelidColumn c;
    c.openUV = Imath::V2f(0.0f, open);
    c.openBaseUV = Imath::V2f(0.0f, openBase);
    c.overOpenUV = Imath::V2f(0.0f, overOpen);
    return c;
}

TEST(ProjectionStartLine, MiddleColumnKeysGiveTheStartLineAndLidBlocks) {
    for (const Case& row : kCases) {
        const Keys& k = row.keys;
        const auto result =
            blinkShaper::computeLidShape(column(k.upperOpen, k.upperOpenBase, k.upperOverOpen),
                                         column(k.lowerOpen, k.lowerOpenBase, k.lowerOverOpen), row.offset);
        EXPECT_EQ(result.fault, row.fault) << row.name;
        if (row.fault != LidShapeFault::kNone) continue;
        EXPECT_FLOAT_EQ(result.shape.startLine, row.startLine) << row.name;
        EXPECT_FLOAT_EQ(result.shape.upperOverOpenDrive, row.upperDrive) << row.name;
        EXPECT_FLOAT_EQ(result.shape.lowerOverOpenDrive, row.lowerDrive) << row.name;
        EXPECT_EQ(result.shape.upperOverDirection, row.upperDirection) << row.name;
        EXPECT_EQ(result.shape.lowerOverDirection, row.lowerDirection) << row.name;
    }
}

}  // namespace
