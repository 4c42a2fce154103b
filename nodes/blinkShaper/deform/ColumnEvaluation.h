#pragma once
// Column evaluation: a column's drive placed on a key path as a sphere (u, v), a
// distance from the eye centre and a path parameter.
//
// The path runs from the closed key (drive b) to the open key (drive 1), on to the
// over-open key (the path column's overOpenDrive) and then straight on along the
// lid's overDirection at the uv speed of the open to over-open segment. A column whose
// drive lies above the rig's startLine follows the keys of the upper column of its
// index, any other (a NaN drive too) those of the lower column, with the drive and
// startLine negated and the resulting path parameter negated back; so a lid driven
// past the closed key moves on along the other lid's keys.
#include "nodes/blinkShaper/records/EyeRig.h"

namespace blinkShaper {

// Writes `currentUV`, `currentDistance` and `pathParam` of `out` from the keys, steps
// and lid block of `path` at drive `drive`, the closed key standing at `closedDrive`.
// `path` and `out` may be the same column.
void evaluateColumn(const EyelidColumn& path, EyelidColumn& out, float drive, float closedDrive);

// Every column of both rows, upper row first, each on the path its drive selects.
void evaluateLidColumns(EyeRig& rig);

}  // namespace blinkShaper
