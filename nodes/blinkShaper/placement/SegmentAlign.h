#pragma once
// The similarity frames of the deform pass: the transform that carries a rest segment
// onto a new one (rotation, uniform scale, translation). Matrices are IlmBase's
// row-vector matrices: a point p goes to p * M.
#include <ImathMatrix.h>
#include <ImathVec.h>

namespace blinkShaper {

// The rest segment's start as a translation (identity with the point in the fourth
// row) and the IlmBase inverse of that translation.
struct RestOrigin {
    Imath::M44d toRestStart;
    Imath::M44d fromRestStart;

    static RestOrigin at(const Imath::V3d& restStart);
};

struct Segment {
    Imath::V3d start{0.0, 0.0, 0.0};
    Imath::V3d end{0.0, 0.0, 0.0};
};

// A rest segment and the segment it is to be carried onto, set by name:
//   SegmentMove move;
//   move.rest = {restStart, restEnd};
//   move.onto = {newStart, newEnd};
struct SegmentMove {
    Segment rest;
    Segment onto;
};

// Fills `result` so that p * result = onto.start + s R (p - rest.start): R the shortest
// rotation from the rest direction onto the new one (IlmBase's setRotation, which turns
// opposite directions by a half turn), s the ratio of the new to the rest length
// (1 for a rest segment of length 0). `origin` must be RestOrigin::at(rest.start).
void segmentAlignMatrix(Imath::M44d& result, const SegmentMove& move, const RestOrigin& origin);

}  // namespace blinkShaper
