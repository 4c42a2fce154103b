#include "nodes/splineChain/path/ChainPathBuilder.h"

#include <cstddef>

#include "nodes/splineChain/controls/FrameRows.h"

namespace splineChain {

namespace {

// One control's handles: along its unit X axis, each as far from the control as `scale`
// times the chord to the neighbour on its side.
struct ControlHandles {
    Imath::V3d position;
    Imath::V3d direction;  // the unit X axis
    double scale = 0.0;    // tangentScale x the X axis's length

    Imath::V3d offsetTowards(const Imath::V3d& neighbour) const {
        return direction * (scale * (position - neighbour).length());
    }
};

ControlHandles handlesOf(const Imath::M44d& frame, double tangentScale) {
    const Imath::V3d xAxis = frameXAxis(frame);
    ControlHandles handles;
    handles.position = framePosition(frame);
    handles.direction = xAxis.normalized();
    handles.scale = tangentScale * xAxis.length();
    return handles;
}

}  // namespace

SplinePath buildSplinePath(const std::vector<Imath::M44d>& controlFrames, double tangentScale) {
    SplinePath path;
    const std::size_t count = controlFrames.size();
    if (count == 0) {
        return path;
    }
    path.controlPoints.reserve(3 * count - 2);

    for (std::size_t i = 0; i < count; ++i) {
        const ControlHandles handles = handlesOf(controlFrames[i], tangentScale);
        if (i > 0) {
            const Imath::V3d previous = framePosition(controlFrames[i - 1]);
            path.controlPoints.push_back(handles.position - handles.offsetTowards(previous));
        }
        path.controlPoints.push_back(handles.position);
        if (i + 1 < count) {
            const Imath::V3d next = framePosition(controlFrames[i + 1]);
            path.controlPoints.push_back(handles.position + handles.offsetTowards(next));
        }
    }
    return path;
}

}  // namespace splineChain
