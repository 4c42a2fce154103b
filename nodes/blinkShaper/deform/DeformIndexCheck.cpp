/*
 * Finds the first vertex index that the deform pass would use outside the record's points and
 * returns its message text. PointRange holds the point count and checks one index, an index list
 * (through its first entry that lies outside) or one contour point's four lists in order. checkRig
 * walks a rig's upper columns, lower columns and two corners, each with the layout names of its
 * part. checkDeformVertices walks every rig in turn, then every soft-region record. The first
 * fault found ends each walk, so at most one text comes back.
 */
#include "nodes/blinkShaper/deform/DeformIndexCheck.h"

#include "nodes/blinkShaper/BlinkShaperMessages.h"
#include "nodes/blinkShaper/layout/VertexLayout.h"
#include "nodes/blinkShaper/mesh/VertexIndexRange.h"

namespace blinkShaper {
namespace {

// The layout names of one contour point's four lists, as the texts print them.
struct ListNames {
    const char* inner;
    const char* outer;
    const char* between;
    const char* center;
};

// The names are read from the layout's list table at compile time, so the texts name the same
// lists as the layout does.
constexpr ListNames namesOf(ContourPart part) {
    return {listFilling(part, ContourField::innerVertex).name, listFilling(part, ContourField::outerVertex).name,
            listFilling(part, ContourField::betweenVertices).name,
            listFilling(part, ContourField::centerVertices).name};
}

constexpr ListNames kUpperNames = namesOf(ContourPart::upperColumn);
constexpr ListNames kLowerNames = namesOf(ContourPart::lowerColumn);
constexpr ListNames kInCornerNames = namesOf(ContourPart::innerCorner);
constexpr ListNames kOutCornerNames = namesOf(ContourPart::outerCorner);

class PointRange {
public:
    explicit PointRange(std::size_t pointCount) : count_(pointCount) {}

    // The text for `index` when it lies outside the points.
    std::optional<std::string> check(const char* listName, int index) const {
        if (isBasePointIndex(index, count_)) return std::nullopt;
        // The printed count comes from printableCount, not from count_ itself.
        return formatPointOutOfRange(listName, index, printableCount(count_));
    }
    std::optional<std::string> check(const char* listName, const std::vector<int>& indices) const {
        const std::optional<int> outside = firstOutsideIndex(indices, count_);
        if (!outside) return std::nullopt;
        // A list fault goes through the single-index check, so its text has the same form as a
        // single-index fault.
        return check(listName, *outside);
    }
    std::optional<std::string> check(const ContourPoint& point, const ListNames& names) const {
        if (auto fault = check(names.inner, point.innerVertex)) return fault;
        if (auto fault = check(names.outer, point.outerVertex)) return fault;
        if (auto fault = check(names.between, point.betweenVertices)) return fault;
        return check(names.center, point.centerVertices);
    }

private:
    std::size_t count_;
};

std::optional<std::string> checkRig(const EyeRig& rig, const PointRange& range) {
    for (const EyelidColumn& column : rig.upperColumns)
        if (auto fault = range.check(column, kUpperNames)) return fault;
    for (const EyelidColumn& column : rig.lowerColumns)
        if (auto fault = range.check(column, kLowerNames)) return fault;
    // corners[0] is checked under the in-corner names and corners[1] under the out-corner names.
    if (auto fault = range.check(rig.corners[0], kInCornerNames)) return fault;
    return range.check(rig.corners[1], kOutCornerNames);
}

}  // namespace

std::optional<std::string> checkDeformVertices(const std::vector<const EyeRig*>& rigs,
                                               const std::vector<SoftRegionRecord>& softRegions,
                                               std::size_t pointCount) {
    // One range is built and then used for every rig and every soft-region record.
    const PointRange range(pointCount);
    for (const EyeRig* rig : rigs)
        if (auto fault = checkRig(*rig, range)) return fault;
    for (const SoftRegionRecord& record : softRegions) {
        // All three soft-region lists report under the same name, so the text gives the list of
        // regions, not which of the three lists held the index.
        if (auto fault = range.check(text::kSoftRegionName, record.anchorA)) return fault;
        if (auto fault = range.check(text::kSoftRegionName, record.anchorB)) return fault;
        if (auto fault = range.check(text::kSoftRegionName, record.group)) return fault;
    }
    // Reached only when every rig and every record passed all its checks.
    return std::nullopt;
}

}  // namespace blinkShaper
