#pragma once
// The soft-region records: each complete record of the stream with its rest measures
// taken from the base points (world space, rest shape).
#include <ImathVec.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "nodes/blinkShaper/BlinkShaperMessages.h"
#include "nodes/blinkShaper/records/SoftRegionRecord.h"
#include "nodes/blinkShaper/softRegions/SoftRegionStream.h"

namespace blinkShaper {

// The first anchor or group index outside [0, basePointCount), record by record
// (anchorA, anchorB, then the group).
std::optional<RunFault> checkSoftRegionVertices(const std::vector<SoftRegionEntry>& entries,
                                                std::size_t basePointCount);

// The same check of built records, in store order.
std::optional<RunFault> checkSoftRegionVertices(const std::vector<SoftRegionRecord>& records,
                                                std::size_t basePointCount);

// Every index of `entries` must have passed checkSoftRegionVertices.
std::vector<SoftRegionRecord> buildSoftRegionRecords(const std::vector<SoftRegionEntry>& entries,
                                                     const std::vector<Imath::V3d>& basePoints);

}  // namespace blinkShaper
