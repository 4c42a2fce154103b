#pragma once
// The curve pass, always entered. Its stages, for each eye in index order:
//   1. eyeEnvelope (false skips), movableCurves
//   2. gate: movableCurves, or the caching gate, or a laid-out rig without keys; an
//      eye without a laid-out rig is skipped                    records/EyeRig.h
//   3. nurbsSphere (null: the notice, and the eye is skipped)
//   4. readWorkingCurves; a failed status is the curve-read
//      assert                                                   LidCurveReading.h
//   5. the sphere's intersector; the intersector assert when it
//      cannot be made                                           (this file)
//   6. projectEyeContour: keys and shared closed keys           SphereProjection.h
//   7. computeLidShape: startLine, lid blocks; the start-line
//      fault when the keys give none                            StartLine.h
//   8. the eye's startLine output
// A skipped eye keeps what its rig holds, and its startLine output is not written.
#include <ImathVec.h>

#include <vector>

#include "nodes/blinkShaper/EyelidRun.h"
#include "nodes/blinkShaper/records/EyeRig.h"

namespace blinkShaper {

// False after a reported fault; the eyes before it keep what the pass wrote for them.
bool runCurvePass(const EyelidCall& call, std::vector<EyeRig>& rigs, const std::vector<Imath::V3d>& basePoints);

}  // namespace blinkShaper
