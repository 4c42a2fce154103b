/*
 * Turns the heights of the drive-curve CVs and the blink inputs into each column's drive and outer
 * setting, handling the two rows one column index at a time.
 */
#include "nodes/blinkShaper/deform/LidDrive.h"

namespace blinkShaper {
namespace {

// Clamped to [0, 2]; a value that is not a number takes the upper end.
float clampedOuter(double value) {
    const float outer = static_cast<float>(value);
    if (outer < 0.0f) return 0.0f;
    return outer < 2.0f ? outer : 2.0f;
}

}  // namespace

void setLidDrives(EyeRig& rig, const MPointArray& upperCVs, const MPointArray& lowerCVs, const EyeValues& values) {
    const float openness = static_cast<float>(1.0 - values.closeEye->value);
    // Maps closeLine from -1..1 to the upper lid's share, 0..1: -1 gives 0, 0 gives 0.5, 1 gives
    // 1.
    const float upperShare = static_cast<float>((values.closeLine->value + 1.0) * 0.5);
    const float lowerShare = 1.0f - upperShare;
    const float upperOuter = clampedOuter(values.upperOuter->value);
    const float lowerOuter = clampedOuter(values.lowerOuter->value);
    for (int k = 0; k < rig.columnCount; ++k) {
        EyelidColumn& upper = rig.upperColumns[k];
        EyelidColumn& lower = rig.lowerColumns[k];
        const float up = static_cast<float>(upperCVs[k].y);
        const float lo = static_cast<float>(lowerCVs[k].y);
        // The meeting height: up 1, lo -1 and closeLine 0 give 0.
        const float meeting = lo * lowerShare + up * upperShare;
        // Openness 1 (closeEye 0) leaves each lid at its own curve height, and 0 puts it at the
        // meeting height. closeEye 0.5, up 1 and meeting 0 give a drive of 0.5.
        upper.drive = (up - meeting) * openness + meeting;
        lower.drive = (lo - meeting) * openness + meeting;
        upper.outerParam = upperOuter;
        lower.outerParam = lowerOuter;
    }
}

}  // namespace blinkShaper
