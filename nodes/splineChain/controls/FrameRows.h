#pragma once
// Reading a control frame's rows: rows 0 to 2 are its X, Y and Z axes (scale included),
// row 3 its position; the fourth column is not part of either. The control frames, the
// path builder and the transform loop all read frames this way.
#include <ImathMatrix.h>
#include <ImathVec.h>

namespace splineChain {

inline Imath::V3d frameRow(const Imath::M44d& frame, int row) {
    return Imath::V3d(frame[row][0], frame[row][1], frame[row][2]);
}

inline Imath::V3d frameXAxis(const Imath::M44d& frame) { return frameRow(frame, 0); }

inline Imath::V3d framePosition(const Imath::M44d& frame) { return frameRow(frame, 3); }

}  // namespace splineChain
