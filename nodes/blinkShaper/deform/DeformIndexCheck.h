#pragma once
// The deform pass's guard against a mesh that shrank since the caches were built: the
// layout and soft-region indices were checked against the base points then, but the
// record's points (and weights) may be fewer now. Run before anything is written, so a
// failing call leaves the points exactly as passed.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "nodes/blinkShaper/records/EyeRig.h"
#include "nodes/blinkShaper/records/SoftRegionRecord.h"

namespace blinkShaper {

// The text of the first vertex index outside [0, pointCount) that this call's deform
// pass could use: the rigs it will move, in eye order (upper columns, lower columns, in
// corner, out corner; each its inner, outer, between and centre vertices), then the
// soft-region records (anchors, then group).
std::optional<std::string> checkDeformVertices(const std::vector<const EyeRig*>& rigs,
                                               const std::vector<SoftRegionRecord>& softRegions,
                                               std::size_t pointCount);

}  // namespace blinkShaper
