#pragma once
// The eyelid run, pass by pass, in the order the driver (blinkShaper__eyes__run.cpp)
// calls them. Every pass that can fail reports its one message and returns false; the
// driver then returns kFailure at once and leaves firstRun as it was.
//
//   1. fetchHostFlags           the host flags; then "SOA_POINTS", `enabled` and
//                               the envelope exit
//   2. fetchEyelidInputs        the top-level inputs                    shell/EyelidInputs.h
//   3. buildBasePoints          under the caching gate                  mesh/BasePoints.h
//   4. rebuildEyeRigs           under the gate: fresh rigs, layout pass layout/LayoutPass.h
//   5. runCurvePass             always; each eye has its own gate       curves/CurvePass.h
//   6. rebuildSoftRegions       under the gate                          softRegions/SoftRegionPass.h
//   7. checkCachedSoftRegions   when `enabled` under a closed gate      softRegions/SoftRegionPass.h
//   8. deformEyes               when `enabled`                          deform/EyelidDeform.h
//   9. deformSoftRegions        when `enabled`                          softRegions/SoftRegionDeform.h
// Steps 8 and 9 write the record's points through one DeformTarget (mesh/DeformTarget.h), made
// from the record and the base points.
#include <maya/MObject.h>

#include <vector>

#include "runtime/AttributeMap.h"

namespace blinkShaper {

// What every pass of one call shares.
struct EyelidCall {
    const MObject& node;                    // the node's thisMObject: its name and its plugs
    bool cacheGateOpen;                     // firstRun, or "CACHE_ATTRIBUTES" false
    const std::vector<AttributeMap>& eyes;  // the eyesData elements: eye i's values
    int eyeCount;                           // the elements' count as a signed 32-bit number
};

}  // namespace blinkShaper
