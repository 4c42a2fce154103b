// The lid drive: closeEye pulls both lids of a column towards the meeting height that
// closeLine places, and the outer inputs are clamped to [0, 2].
#include <gtest/gtest.h>

#include "nodes/blinkShaper/deform/LidDrive.h"
#include "tests/blinkShaper/DeformFixture.h"

namespace {

// One column per lid; the upper curve's CV at height 0.8, the lower one's at -0.4.
blinkShaper::EyeRig oneColumnRig() {
    blinkShaper::EyeRig rig;
    rig.columnCount = 1;
    rig.upperColumns.resize(1);
    rig.lowerColumns.resize(1);
    return rig;
}

MPointArray curve(double height) {
    MPointArray cvs;
    cvs.append(MPoint(9.0, height, 9.0));
    cvs.append(MPoint(0.0, 100.0, 0.0));  // beyond the columns: ignored
    return cvs;
}

TEST(DeformLidDrive, CloseEyePullsBothLidsToTheMeetingHeight) {
    struct Case {
        const char* name;
        double closeEye;
        double closeLine;
        float upper;
        float lower;
    };
    const Case cases[] = {
        {"closeEye 0: each lid at its curve's height", 0.0, 0.0, 0.8f, -0.4f},
        {"closeEye 1, closeLine 0: both at the mean", 1.0, 0.0, 0.2f, 0.2f},
        {"closeEye 1, closeLine -1: both at the lower height", 1.0, -1.0, -0.4f, -0.4f},
        {"closeEye 1, closeLine 1: both at the upper height", 1.0, 1.0, 0.8f, 0.8f},
        {"closeEye 0.5, closeLine 0: halfway to the mean", 0.5, 0.0, 0.5f, -0.1f},
    };
    for (const Case& c : cases) {
        blinkShaper::EyeRig rig = oneColumnRig();
        blinkShaper::EyeValues inputs = deformFixture::blinkInputs();
        inputs.closeEye->value = c.closeEye;
        inputs.closeLine->value = c.closeLine;
        blinkShaper::setLidDrives(rig, curve(0.8), curve(-0.4), inputs);
        EXPECT_FLOAT_EQ(rig.upperColumns[0].drive, c.upper) << c.name;
        EXPECT_FLOAT_EQ(rig.lowerColumns[0].drive, c.lower) << c.name;
        if (c.closeEye == 1.0) {
            EXPECT_EQ(rig.upperColumns[0].drive, rig.lowerColumns[0].drive) << c.name;
        }
    }
}

// The meeting height in float: the upper share c = (closeLine + 1) / 2 formed in double
// and rounded, the lower share 1 - c in float, m = lo (1 - c) + up c in float. With
// closeLine 0.3 and heights 0.9 and -1.1, a lower share formed in double from
// closeLine, or a meeting height summed in double, is another float.
TEST(DeformLidDrive, MeetingHeightTakesItsSharesInFloat) {
    const double closeLine = 0.3;
    const float up = 0.9f;
    const float lo = -1.1f;
    const float upperShare = static_cast<float>((closeLine + 1.0) * 0.5);
    const float lowerShare = 1.0f - upperShare;
    const float meeting = lo * lowerShare + up * upperShare;
    const float lowerShareInDouble = static_cast<float>(1.0 - (closeLine + 1.0) * 0.5);
    ASSERT_NE(lo * lowerShareInDouble + up * upperShare, meeting);
    ASSERT_NE(static_cast<float>(static_cast<double>(lo) * lowerShare + static_cast<double>(up) * upperShare), meeting);

    blinkShaper::EyeRig rig = oneColumnRig();
    blinkShaper::EyeValues inputs = deformFixture::blinkInputs();
    inputs.closeEye->value = 1.0;
    inputs.closeLine->value = closeLine;
    blinkShaper::setLidDrives(rig, curve(0.9), curve(-1.1), inputs);
    using deformFixture::allDigits;
    EXPECT_EQ(rig.upperColumns[0].drive, meeting)
        << allDigits(rig.upperColumns[0].drive) << " for " << allDigits(meeting);
    EXPECT_EQ(rig.lowerColumns[0].drive, meeting)
        << allDigits(rig.lowerColumns[0].drive) << " for " << allDigits(meeting);
}

TEST(DeformLidDrive, OuterInputsAreClampedToTheOuterPath) {
    struct Case {
        double input;
        float outerParam;
    };
    const Case cases[] = {{-0.5, 0.0f}, {0.0, 0.0f}, {1.5, 1.5f}, {2.0, 2.0f}, {3.0, 2.0f}};
    for (const Case& c : cases) {
        blinkShaper::EyeRig rig = oneColumnRig();
        blinkShaper::EyeValues inputs = deformFixture::blinkInputs();
        inputs.upperOuter->value = c.input;
        inputs.lowerOuter->value = c.input;
        blinkShaper::setLidDrives(rig, curve(0.0), curve(0.0), inputs);
        EXPECT_EQ(rig.upperColumns[0].outerParam, c.outerParam) << c.input;
        EXPECT_EQ(rig.lowerColumns[0].outerParam, c.outerParam) << c.input;
    }
}

}  // namespace
