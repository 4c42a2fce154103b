/*
 * Turns a list of control frames into a control polygon. Each frame adds its position, with an
 * incoming handle before it on every frame but the first and an outgoing handle after it on every
 * frame but the last, so n frames give 3n − 2 points. Each handle lies along the frame's X axis.
 */
#include "ChainPathBuilder.h"

#include "FrameRows.h"

#include <cstddef>

namespace {

// The handle of the control at `position` on its segment towards `neighbour`: along
// `handleDirection` (the unit X axis), scaled by the X axis's length and the chord.
Imath::V3d handleOffset(const Imath::V3d& handleDirection, double handleScale, const Imath::V3d& position,
                        const Imath::V3d& neighbour) {
    // The handle's length is tangentScale times the X axis length times the chord to the
    // neighbour. Example: 0.33 × 2 × 3 = 1.98 along the unit X axis.
    return handleDirection * (handleScale * (position - neighbour).length());
}

}  // namespace

SplinePath buildSplinePath(const std::vector<Imath::M44d>& controlFrames, double tangentScale) {
    SplinePath path;
    const std::size_t count = controlFrames.size();
    // An empty path is returned for no frames, which also keeps 3 * count - 2 from wrapping below.
    if (count == 0) {
        return path;
    }
    // Example: 3 frames give 3 positions and 4 handles, 7 points in all.
    path.controlPoints.reserve(3 * count - 2);

    for (std::size_t i = 0; i < count; ++i) {
        const Imath::V3d xAxis = frameXAxis(controlFrames[i]);
        const Imath::V3d position = framePosition(controlFrames[i]);
        const double handleScale = tangentScale * xAxis.length();
        // Imath normalizes a zero X axis to zero, and handleScale is then 0, so both handles fall
        // on the position.
        const Imath::V3d handleDirection = xAxis.normalized();

        if (i > 0) {
            const Imath::V3d previous = framePosition(controlFrames[i - 1]);
            // The incoming handle is subtracted, so it lies against the X axis, while the outgoing
            // handle lies along it.
            path.controlPoints.push_back(position - handleOffset(handleDirection, handleScale, position, previous));
        }
        path.controlPoints.push_back(position);
        if (i + 1 < count) {
            const Imath::V3d next = framePosition(controlFrames[i + 1]);
            path.controlPoints.push_back(position + handleOffset(handleDirection, handleScale, position, next));
        }
    }
    return path;
}
