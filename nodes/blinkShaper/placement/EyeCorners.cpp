/*
 * Moves each eye corner from its two neighbouring lid columns. evaluateCorner turns the
 * neighbours' path parameters into a drive and interpolates the corner's keys into its current
 * values. placeCorner turns those into eyeball points, mixes each with the neighbours' matching
 * points, and blends the two corner vertices and both groups into target by their weights.
 */
#include "nodes/blinkShaper/placement/EyeCorners.h"

#include "nodes/blinkShaper/deform/KeyDistanceBlend.h"
#include "nodes/blinkShaper/placement/SegmentAlign.h"

namespace blinkShaper {
namespace {

// Keeps each input on the path range, 0 closed to 2 over-open; a NaN fails both tests and is
// returned unchanged.
float clampedPathParam(float value) {
    if (value < 0.0f) return 0.0f;
    return value > 2.0f ? 2.0f : value;
}

// Unclamped linear interpolation: t = 0 gives from, t = 1 gives to.
Imath::V2f blendUV(const Imath::V2f& from, const Imath::V2f& to, float t) { return (to - from) * t + from; }

// The corner's inner and outer keys of one state, in path order: 0 closed, 1 open,
// 2 over-open.
struct CornerKey {
    Imath::V2f uv{0.0f, 0.0f};
    Imath::V2f outerUV{0.0f, 0.0f};
    float distance = 0.0f;
    float outerDistance = 0.0f;
};

CornerKey cornerKey(const ContourPoint& c, int slot) {
    CornerKey key;
    if (slot == 0) {
        key.uv = c.closeUV;
        key.outerUV = c.closeOuterUV;
        key.distance = c.closeDistance;
        key.outerDistance = c.closeOuterDistance;
    } else if (slot == 1) {
        key.uv = c.openUV;
        key.outerUV = c.openOuterUV;
        key.distance = c.openDistance;
        key.outerDistance = c.openOuterDistance;
    } else {
        key.uv = c.overOpenUV;
        key.outerUV = c.overOpenOuterUV;
        key.distance = c.overOpenDistance;
        key.outerDistance = c.overOpenOuterDistance;
    }
    return key;
}

void setCurrent(ContourPoint& c, const CornerKey& key) {
    c.currentUV = key.uv;
    c.currentOuterUV = key.outerUV;
    c.currentDistance = key.distance;
    c.currentOuterDistance = key.outerDistance;
}

// The current values from key `fromSlot` towards the next one at t.
void blendKeys(ContourPoint& c, int fromSlot, float t) {
    const CornerKey k0 = cornerKey(c, fromSlot);
    const CornerKey k1 = cornerKey(c, fromSlot + 1);
    c.currentUV = blendUV(k0.uv, k1.uv, t);
    c.currentOuterUV = blendUV(k0.outerUV, k1.outerUV, t);
    c.currentDistance = blendKeyDistance(k0.distance, k1.distance, t);
    c.currentOuterDistance = blendKeyDistance(k0.outerDistance, k1.outerDistance, t);
}

// (1 - w) old + w new, in record space; the weight widened and not clamped.
void blendInto(DeformTarget& target, int vertex, const Imath::V3d& world) {
    // w = 0 keeps the point and w = 1 replaces it with the record-space image of world; a weight
    // outside [0, 1] extrapolates along that line.
    const double w = static_cast<double>(target.weight(vertex));
    target.points[vertex] = (1.0 - w) * target.points[vertex] + w * target.recordPoint(world);
}

// 0.375 of the corner's own point with 0.3125 of each neighbour's, world space.
Imath::V3d smoothed(const Imath::V3d& own, const DeformTarget& target, int upperVertex, int lowerVertex) {
    const Imath::V3d lower = target.worldPoint(lowerVertex);
    const Imath::V3d upper = target.worldPoint(upperVertex);
    // The weights sum to 1 (0.375 + 2 x 0.3125), so the result is an affine mix of the three
    // points.
    return 0.375 * own + 0.3125 * upper + 0.3125 * lower;
}

void blendGroup(DeformTarget& target, const std::vector<int>& group, const Imath::M44d& frame) {
    for (const int vertex : group) blendInto(target, vertex, target.basePoints[vertex] * frame);
}

void placeCorner(ContourPoint& corner, const EyelidColumn& upper, const EyelidColumn& lower, const EyePlacement& eye,
                 DeformTarget& target) {
    // Must run first: both pointOnEyeball calls below read the current values it sets.
    evaluateCorner(corner, upper.pathParam, lower.pathParam);
    Imath::V3d point(0.0, 0.0, 0.0);
    // point is shared by both evaluations, so a failed inner evaluation would reuse the outer
    // sphere point.
    const Imath::V3d outerOwn = pointOnEyeball(eye, corner.currentOuterUV, corner.currentOuterDistance, point);
    const Imath::V3d outerTarget = smoothed(outerOwn, target, upper.outerVertex, lower.outerVertex);
    blendInto(target, corner.outerVertex, outerTarget);
    const Imath::V3d innerOwn = pointOnEyeball(eye, corner.currentUV, corner.currentDistance, point);
    const Imath::V3d innerTarget = smoothed(innerOwn, target, upper.innerVertex, lower.innerVertex);
    blendInto(target, corner.innerVertex, innerTarget);

    // Both frames are built from the rest inner vertex and the full targets, not from the blended
    // corner points, so the groups follow the targets even when the corner weights are below 1.
    const Imath::V3d& restInner = target.basePoints[corner.innerVertex];
    const RestOrigin origin = RestOrigin::at(restInner);
    SegmentMove edge;
    edge.rest = {restInner, target.basePoints[corner.outerVertex]};
    edge.onto = {innerTarget, outerTarget};
    Imath::M44d frame;
    segmentAlignMatrix(frame, edge, origin);
    blendGroup(target, corner.betweenVertices, frame);
    SegmentMove radius;
    // With rest.start and onto.start mapped and both ends at the eye centre, this frame keeps the
    // centre fixed and turns and scales the centre group about it.
    radius.rest = {restInner, eye.centre};
    radius.onto = {innerTarget, eye.centre};
    segmentAlignMatrix(frame, radius, origin);
    blendGroup(target, corner.centerVertices, frame);
}

}  // namespace

void evaluateCorner(ContourPoint& corner, float upperPathParam, float lowerPathParam) {
    const float a = clampedPathParam(upperPathParam);
    // Negated because a lower column's path parameter is zero or negative: a lower value of -1.5
    // gives b = 1.5.
    const float b = clampedPathParam(-lowerPathParam);
    // Example: upper 0.5 and lower -1.5 give c = (0.5 + 1.5) / 2 = 1, the exact open keys.
    const float c = (a + b) * 0.5f;
    corner.drive = c;
    // c = 0.6 blends closed to open at 0.6; c = 1.4 blends open to over-open at 0.4; a NaN fails
    // every test and lands on the over-open keys.
    if (c < 1.0f) {
        blendKeys(corner, 0, c);
    } else if (c == 1.0f) {
        setCurrent(corner, cornerKey(corner, 1));
    } else if (c < 2.0f) {
        blendKeys(corner, 1, c - 1.0f);
    } else {
        setCurrent(corner, cornerKey(corner, 2));
    }
}

void placeEyeCorners(EyeRig& rig, const EyePlacement& eye, DeformTarget& target) {
    // The in corner uses column 0 and the out corner the last column; this needs columnCount >= 1
    // and two corners.
    const int last = rig.columnCount - 1;
    placeCorner(rig.corners[0], rig.upperColumns[0], rig.lowerColumns[0], eye, target);
    placeCorner(rig.corners[1], rig.upperColumns[last], rig.lowerColumns[last], eye, target);
}

}  // namespace blinkShaper
