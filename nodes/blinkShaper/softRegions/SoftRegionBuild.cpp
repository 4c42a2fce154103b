// The rest measures of the soft-region records.
#include "nodes/blinkShaper/softRegions/SoftRegionBuild.h"

#include "nodes/blinkShaper/BlinkShaperMessages.h"
#include "nodes/blinkShaper/mesh/VertexIndexRange.h"

namespace blinkShaper {

namespace {

// Both anchors index basePoints unchecked. Example: anchorB at (1,0,0) and anchorA at (1,2,0) give
// d = (0,2,0), restDirection (0,1,0) and restLength 2.
SoftRegionRecord buildRecord(const SoftRegionEntry& entry, const std::vector<Imath::V3d>& basePoints) {
    SoftRegionRecord record;
    record.anchorA = entry.anchorA;
    record.anchorB = entry.anchorB;
    record.group = entry.group;
    const Imath::V3d& pivot = basePoints[static_cast<std::size_t>(entry.anchorB)];
    const Imath::V3d d = basePoints[static_cast<std::size_t>(entry.anchorA)] - pivot;
    record.restDirection = d.normalized();  // stays zero for a zero d
    record.restLength = static_cast<float>(d.length());
    // pivotMatrix starts as the identity and takes the rest anchorB as its translation row, so it
    // carries the origin to the pivot; pivotInverse undoes that.
    record.pivotMatrix = Imath::M44d();
    record.pivotMatrix[3][0] = pivot.x;
    record.pivotMatrix[3][1] = pivot.y;
    record.pivotMatrix[3][2] = pivot.z;
    record.pivotInverse = record.pivotMatrix.inverse();  // the non-throwing inverse
    return record;
}

// anchorA, anchorB, then the group, of every record (a parsed entry or a built record).
template <class Record>
std::optional<RunFault> firstOutsideFault(const std::vector<Record>& records, std::size_t basePointCount) {
    // Records are checked in order and the first fault is returned, so later records are not
    // examined; empty input gives no fault.
    for (const Record& record : records) {
        // The anchors are checked as one list before the group, so an outside anchorA is reported
        // before anchorB, and either of them before any group index.
        const std::vector<int> anchors{record.anchorA, record.anchorB};
        std::optional<int> outside = firstOutsideIndex(anchors, basePointCount);
        if (!outside) outside = firstOutsideIndex(record.group, basePointCount);
        // The fault names the first outside index together with the printable base point count.
        if (outside)
            return RunFault{text::kSoftRegionVertexLine,
                            formatVertexOutOfRange(text::kSoftRegionName, *outside, printableCount(basePointCount))};
    }
    return std::nullopt;
}

}  // namespace

std::optional<RunFault> checkSoftRegionVertices(const std::vector<SoftRegionEntry>& entries,
                                                std::size_t basePointCount) {
    return firstOutsideFault(entries, basePointCount);
}

// Built records carry the same anchorA, anchorB and group fields as parsed entries, so one
// template serves both overloads.
std::optional<RunFault> checkSoftRegionVertices(const std::vector<SoftRegionRecord>& records,
                                                std::size_t basePointCount) {
    return firstOutsideFault(records, basePointCount);
}

std::vector<SoftRegionRecord> buildSoftRegionRecords(const std::vector<SoftRegionEntry>& entries,
                                                     const std::vector<Imath::V3d>& basePoints) {
    std::vector<SoftRegionRecord> records;
    // The build makes one record per entry in entry order; an empty entry list gives an empty
    // store.
    records.reserve(entries.size());
    for (const SoftRegionEntry& entry : entries) records.push_back(buildRecord(entry, basePoints));
    return records;
}

}  // namespace blinkShaper
