#pragma once
// The lid drive: one value per lid column on the drive axis both lids share (the
// closed key at the rig's startLine, the upper open key at 1, the lower open key at
// -1), from the heights of the drive curves pulled together by the blink inputs.
#include <maya/MPointArray.h>

#include "nodes/blinkShaper/records/EyeRig.h"
#include "nodes/blinkShaper/shell/EyelidInputs.h"

namespace blinkShaper {

// Sets `drive` and `outerParam` of every column of both rows. CV k of each curve
// drives column k of its row (only its y is used); both arrays must hold at least
// `columnCount` CVs. The blink inputs, fetched into `values`:
//   upperOuter   where the upper outer line stays: 0 closed, 1 open, 2 over-open
//   lowerOuter   the same for the lower lid
//   closeEye     0: each lid at its curve's height; 1: both at the meeting height
//   closeLine    the meeting height: -1 the lower lid's, 1 the upper lid's, 0 halfway
void setLidDrives(EyeRig& rig, const MPointArray& upperCVs, const MPointArray& lowerCVs, const EyeValues& values);

}  // namespace blinkShaper
