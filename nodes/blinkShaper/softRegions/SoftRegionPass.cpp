// The soft-region record build of the run.
#include "nodes/blinkShaper/softRegions/SoftRegionPass.h"

#include "nodes/blinkShaper/BlinkShaperMessages.h"
#include "nodes/blinkShaper/softRegions/SoftRegionBuild.h"
#include "nodes/blinkShaper/softRegions/SoftRegionStream.h"
#include "runtime/ReportError.h"

namespace blinkShaper {

// Every index is checked before anything is built, so a fault leaves softRegions untouched. On
// success the store is replaced whole, and becomes empty if the stream holds no complete record.
bool rebuildSoftRegions(const MObject& node, const GxInt& softRegion, const std::vector<Imath::V3d>& basePoints,
                        std::vector<SoftRegionRecord>& softRegions) {
    const std::vector<SoftRegionEntry> entries = parseSoftRegionStream(softRegion.values);
    if (const auto fault = checkSoftRegionVertices(entries, basePoints.size())) {
        // The fault is reported under the run source with its own line and text.
        reportAssert(node, text::kRunSource, fault->line, fault->text);
        return false;
    }
    softRegions = buildSoftRegionRecords(entries, basePoints);
    return true;
}

bool checkCachedSoftRegions(const MObject& node, const std::vector<SoftRegionRecord>& softRegions,
                            const std::vector<Imath::V3d>& basePoints) {
    // This is the same index check on the stored records against the current base point count; an
    // empty store always passes.
    const auto fault = checkSoftRegionVertices(softRegions, basePoints.size());
    if (fault) reportAssert(node, text::kRunSource, fault->line, fault->text);
    return !fault;
}

}  // namespace blinkShaper
