/*
 * Gives each soft-region record one transform from its anchors' rest positions to their current
 * world positions, then pulls the record's group vertices towards their transformed rest points.
 * softRegionFrame reads only the two anchors through the DeformTarget, and moveVertex writes back
 * through the same target.
 */
#include "nodes/blinkShaper/softRegions/SoftRegionDeform.h"

#include <ImathQuat.h>

#include "nodes/blinkShaper/EyelidThresholds.h"
#include "nodes/blinkShaper/placement/MatrixScale.h"

namespace blinkShaper {
namespace {

void moveVertex(DeformTarget& target, int vertex, const Imath::M44d& frame) {
    const float weight = target.weight(vertex);
    // The negated test makes a NaN weight return here as well as zero and negative weights.
    if (!(weight > 0.0f)) return;
    // The goal comes from the rest (base) point, so the group keeps its rest shape relative to the
    // anchors.
    const Imath::V3d goal = target.basePoints[vertex] * frame;
    if (weight >= 1.0f) {
        target.write(vertex, goal);
        return;
    }
    const double w = static_cast<double>(weight);
    // The blend starts from the current world point, so moves already made by earlier records are
    // partly kept.
    target.write(vertex, (1.0 - w) * target.worldPoint(vertex) + w * goal);
}

}  // namespace

Imath::M44d softRegionFrame(const SoftRegionRecord& record, const DeformTarget& target) {
    const Imath::V3d anchorA = target.worldPoint(record.anchorA);
    const Imath::V3d anchorB = target.worldPoint(record.anchorB);
    const Imath::V3d d = anchorA - anchorB;
    const float scale = static_cast<float>(scaleOrOne(d.length(), static_cast<double>(record.restLength)));

    Imath::Quatd rotation;  // the identity
    rotation.setRotation(record.restDirection, d.normalized());
    const Imath::M44d turn = rotation.toMatrix44();

    Imath::M44d pivoted;
    // Only the upper block of pivotMatrix times turn survives, because the translation row is
    // overwritten with the current anchorB position just below.
    Imath::M44d::multiply(record.pivotMatrix, turn, pivoted);
    const double s = static_cast<double>(scale);
    setMatrixScale(pivoted, Imath::V3d(s, s, s));
    pivoted[3][0] = anchorB.x;
    pivoted[3][1] = anchorB.y;
    pivoted[3][2] = anchorB.z;
    Imath::M44d frame;
    // With Imath's row vectors, a point first has the rest anchorB subtracted by pivotInverse, is
    // then turned and scaled, and finally gets the current anchorB added.
    Imath::M44d::multiply(record.pivotInverse, pivoted, frame);
    return frame;
}

void deformSoftRegions(const std::vector<SoftRegionRecord>& records, DeformTarget& target) {
    for (const SoftRegionRecord& record : records) {
        const Imath::M44d frame = softRegionFrame(record, target);
        // The frame is taken once, before any vertex of the group moves, so a group that holds an
        // anchor does not change its own frame.
        for (const int vertex : record.group) moveVertex(target, vertex, frame);
    }
}

}  // namespace blinkShaper
