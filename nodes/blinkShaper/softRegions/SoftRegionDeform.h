#pragma once
// Soft-region deformation, after every eye: each record, in store order, carries its
// group's rest shape with its two anchors. With B and b the rest and current positions
// of anchorB, a rest point x goes to b + s R (x - B): R turns the rest anchor direction
// onto the current one, s is the ratio of the current to the rest anchor distance
// (1 for anchors that coincide at rest). Each group vertex is blended onto its target
// in world space by its weight: not above 0 (or NaN) keeps it, 1 or more puts it on the
// target. Records act in sequence on the same points, so a later record sees what an
// earlier one moved, anchors included.
#include <ImathMatrix.h>

#include <vector>

#include "nodes/blinkShaper/mesh/DeformTarget.h"
#include "nodes/blinkShaper/records/SoftRegionRecord.h"

namespace blinkShaper {

// The transform F of one record for the anchors' current world positions.
Imath::M44d softRegionFrame(const SoftRegionRecord& record, const DeformTarget& target);

// Moves the groups of every record in `records`.
void deformSoftRegions(const std::vector<SoftRegionRecord>& records, DeformTarget& target);

}  // namespace blinkShaper
