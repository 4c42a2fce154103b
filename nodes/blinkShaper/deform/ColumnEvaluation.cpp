/*
 * Places each lid column on its key path and writes its currentUV, currentDistance and pathParam.
 * evaluateLidColumns picks, per column index, the upper or lower column's keys by comparing the
 * drive with the rig's startLine. evaluateColumn then picks one of three segments by the drive.
 * The path parameter of the second segment is raised by 1 and that of the third by 2, so the
 * segments follow one another on one scale.
 */
#include "nodes/blinkShaper/deform/ColumnEvaluation.h"

#include "nodes/blinkShaper/EyelidThresholds.h"
#include "nodes/blinkShaper/deform/KeyDistanceBlend.h"

namespace blinkShaper {
namespace {

void closedToOpen(const EyelidColumn& path, EyelidColumn& out, float drive, float closedDrive) {
    // The drive's distance past the closed key over the span up to the open key: closedDrive 0.2
    // and drive 0.6 give 0.4 of 0.8.
    const float f = fractionThroughLength(drive - closedDrive, 1.0f - closedDrive, path.closeToOpenUV.length());
    out.currentUV = path.closeUV + path.closeToOpenUV * f;
    out.currentDistance = blendKeyDistance(path.closeDistance, path.openDistance, f);
    out.pathParam = f;
}

void openToOverOpen(const EyelidColumn& path, EyelidColumn& out, float drive, float overOpenDrive) {
    const float f = fractionThroughLength(drive - 1.0f, overOpenDrive - 1.0f, path.openToOverOpenUV.length());
    out.currentUV = path.openUV + path.openToOverOpenUV * f;
    out.currentDistance = blendKeyDistance(path.openDistance, path.overOpenDistance, f);
    // Raised by 1 so the parameter goes on from where the closed to open segment ends.
    out.pathParam = f + 1.0f;
}

// Past the over-open key the lid keeps the uv speed of the open to over-open segment.
void pastOverOpen(const EyelidColumn& path, EyelidColumn& out, float drive, const LidBlock& lid) {
    const double beyond = static_cast<double>(drive - lid.overOpenDrive);
    const double span = divisorOrOne(static_cast<double>(lid.overOpenDrive) - 1.0);
    // The drive beyond the over-open key, in units of the open to over-open drive span, times that
    // segment's uv length: overOpenDrive 1.5 and drive 2 give 0.5 / 0.5 = 1, so e is one segment
    // length.
    const float e = static_cast<float>(beyond / span * static_cast<double>(path.openToOverOpenUV.length()));
    out.currentUV = path.overOpenUV + lid.overDirection * e;
    // Past the over-open key only the uv moves; the distance stays at the over-open key's.
    out.currentDistance = path.overOpenDistance;
    out.pathParam = e + 2.0f;
}

}  // namespace

void evaluateColumn(const EyelidColumn& path, EyelidColumn& out, float drive, float closedDrive) {
    // `lid` is dereferenced without a test, so every path column needs its lid block set.
    const LidBlock& lid = *path.lid;
    if (drive < 1.0f) {
        closedToOpen(path, out, drive, closedDrive);
    } else if (drive < lid.overOpenDrive) {
        openToOverOpen(path, out, drive, lid.overOpenDrive);
    } else {
        pastOverOpen(path, out, drive, lid);
    }
}

void evaluateLidColumns(EyeRig& rig) {
    for (ColumnRow* row : rig.columnLists) {
        for (int k = 0; k < rig.columnCount; ++k) {
            EyelidColumn& column = (*row)[k];
            if (column.drive > rig.startLine) {
                evaluateColumn(rig.upperColumns[k], column, column.drive, rig.startLine);
            } else {
                // Negating puts the lower lid's keys on the same positive axis, so its open key at
                // -1 is reached at 1.
                evaluateColumn(rig.lowerColumns[k], column, -column.drive, -rig.startLine);
                // The sign is restored so that a negative pathParam marks the lower path;
                // placeOuterLine negates it again for lower columns.
                column.pathParam = -column.pathParam;
            }
        }
    }
}

}  // namespace blinkShaper
