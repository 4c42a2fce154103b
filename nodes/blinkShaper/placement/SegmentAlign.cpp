/*
 * Builds the matrix p -> onto.start + s R (p - rest.start) in three steps: a rotation with the new
 * start as its translation, then a uniform scale of its rotation rows, then a prefixed shift by
 * minus rest.start.
 */
#include "nodes/blinkShaper/placement/SegmentAlign.h"

#include <ImathQuat.h>

#include "nodes/blinkShaper/EyelidThresholds.h"
#include "nodes/blinkShaper/placement/MatrixScale.h"

namespace blinkShaper {

RestOrigin RestOrigin::at(const Imath::V3d& restStart) {
    RestOrigin origin;
    origin.toRestStart.makeIdentity();
    origin.toRestStart[3][0] = restStart.x;
    origin.toRestStart[3][1] = restStart.y;
    origin.toRestStart[3][2] = restStart.z;
    origin.fromRestStart = origin.toRestStart.inverse();
    return origin;
}

void segmentAlignMatrix(Imath::M44d& result, const SegmentMove& move, const RestOrigin& origin) {
    const Imath::V3d rest = move.rest.end - move.rest.start;
    const Imath::V3d next = move.onto.end - move.onto.start;
    const double newLength = next.length();
    const double scale = scaleOrOne(newLength, rest.length());
    const Imath::V3d direction = newLength != 0.0 ? next.normalized() : next;

    Imath::Quatd rotation;  // the identity
    rotation.setRotation(rest, direction);
    const Imath::M44d turn = rotation.toMatrix44();

    // toRestStart has an identity upper block, so only the rotation survives here; the translation
    // row is overwritten next.
    Imath::M44d::multiply(turn, origin.toRestStart, result);
    result[3][0] = move.onto.start.x;
    result[3][1] = move.onto.start.y;
    result[3][2] = move.onto.start.z;
    setMatrixScale(result, Imath::V3d(scale, scale, scale));
    const Imath::M44d aligned = result;
    // Prefixing fromRestStart moves p to p - rest.start before the rotation, scale and new start
    // apply.
    Imath::M44d::multiply(origin.fromRestStart, aligned, result);
}

}  // namespace blinkShaper
