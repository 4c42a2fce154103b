#pragma once
// The eye-rig rebuild and the layout pass, run under the caching gate. Its stages, for
// each eye in index order:
//   1. eyeEnvelope (false: the eye keeps its fresh rig)
//   2. the eye's inputs, fetched in layOutEye's order       (this file)
//   3. storeEyeSettings                                     (this file)
//   4. parseVertexLayout; columnCount = N                   VertexLayoutStream.h
//   5. checkLayoutSizes, then checkLayoutVertices           LayoutChecks.h
//   6. buildEyeRows                                         EyeRigSetup.h
#include <cstddef>
#include <vector>

#include "nodes/blinkShaper/EyelidRun.h"
#include "nodes/blinkShaper/records/EyeRig.h"

namespace blinkShaper {

// Replaces every rig with a fresh one per eye, then lays out each eye whose
// eyeEnvelope is on. False after a reported fault: the eyes before it are laid out,
// the failing eye's rig holds what stages 3 and 4 stored, the later rigs are fresh.
bool rebuildEyeRigs(const EyelidCall& call, std::vector<EyeRig>& rigs, std::size_t basePointCount);

}  // namespace blinkShaper
