#pragma once
// The deform pass, run when the record's `enabled` flag is set. First every vertex
// index that this call will use (the rigs of the eyes it will move, and the soft
// regions) is checked against the record's points (checkDeformVertices), so a call that
// fails that check writes nothing. Then eye by eye, in index order; a fault of a later
// eye (a fetch, the drive curves) ends the pass with the earlier eyes already moved:
//   1. eyeEnvelope (false skips the eye), nurbsSphere (null: the notice, and the eye
//      is skipped); an eye without a laid-out rig or computed keys is skipped too
//   2. the drive curves upperCurve and lowerCurve read through getCurveCVs
//      (curves/CurveCVs.h); a curve that cannot be read, different CV counts, or fewer CVs
//      than columns fail with a perror line and the drive-curve assert  (this file)
//   3. fetchBlinkInputs      the blink inputs                         (this file)
//   4. setLidDrives          drive and outer setting of every column  LidDrive.h
//   5. evaluateLidColumns    each column on its key path              ColumnEvaluation.h
//   6. per column, upper row then lower row:
//        placeOuterLine      the outer-line point                     OuterLinePlacement.h
//        placeColumnPoints   the column's vertices on the eyeball     placement/LidPointPlacement.h
//   7. placeEyeCorners       the two corners, blended by weight       placement/EyeCorners.h
// smoothOuter is fetched (and fails the run when missing or mistyped) but changes
// nothing: the outer line is placed from the outer inputs themselves.
#include <vector>

#include "nodes/blinkShaper/EyelidRun.h"
#include "nodes/blinkShaper/mesh/DeformTarget.h"
#include "nodes/blinkShaper/records/EyeRig.h"
#include "nodes/blinkShaper/records/SoftRegionRecord.h"

namespace blinkShaper {

// Moves the lid columns and corners of every eye that the pass processes into
// `target`'s points. `softRegions` are only checked here; deformSoftRegions moves them
// afterwards. False after a reported fault.
bool deformEyes(const EyelidCall& call, std::vector<EyeRig>& rigs, const std::vector<SoftRegionRecord>& softRegions,
                DeformTarget& target);

}  // namespace blinkShaper
