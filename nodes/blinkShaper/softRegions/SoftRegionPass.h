#pragma once
// The soft-region record build, run under the caching gate after the curve pass. Its
// stages:
//   1. parseSoftRegionStream: the complete records        SoftRegionStream.h
//   2. checkSoftRegionVertices: an index outside the base
//      points is the soft-region vertex fault             SoftRegionBuild.h
//   3. buildSoftRegionRecords: rest measures, replacing the whole store
#include <ImathVec.h>
#include <maya/MObject.h>

#include <vector>

#include "nodes/blinkShaper/records/SoftRegionRecord.h"
#include "runtime/GxValues.h"

namespace blinkShaper {

// False after a reported fault, with the store left as it was.
bool rebuildSoftRegions(const MObject& node, const GxInt& softRegion, const std::vector<Imath::V3d>& basePoints,
                        std::vector<SoftRegionRecord>& softRegions);

// Whether the cached records still fit the base points. A run that failed after it
// rebuilt the base points and before it rebuilt the records leaves records of earlier
// base points behind; under a closed gate they would be read outside the new ones.
// False after the same soft-region vertex fault as the build.
bool checkCachedSoftRegions(const MObject& node, const std::vector<SoftRegionRecord>& softRegions,
                            const std::vector<Imath::V3d>& basePoints);

}  // namespace blinkShaper
