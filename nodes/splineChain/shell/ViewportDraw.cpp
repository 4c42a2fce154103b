// Drawing the node's path in the viewport.
#include <maya/MColor.h>
#include <maya/MPoint.h>
#include <maya/MPointArray.h>

#include "nodes/splineChain/MyNode.h"

namespace {

constexpr int kSampleCount = 30;

// Only complete chains of 3m + 1 points, m >= 1, are drawn.
bool isCompleteChain(std::size_t pointCount) { return pointCount >= 4 && (pointCount - 1) % 3 == 0; }

}  // namespace

void MyNode::draw(MHWRender::MUIDrawManager& drawManager) {
    if (!isCompleteChain(cachedPath.controlPoints.size())) return;
    MPointArray points;
    for (int i = 0; i < kSampleCount; ++i) {
        // Even steps in the path parameter, not in arc length.
        const float t = static_cast<float>(static_cast<double>(i) / (kSampleCount - 1));
        const Imath::V3d p = cachedPath.pointAt(t);
        points.append(MPoint(p.x, p.y, p.z, 1.0));
    }
    drawManager.setColor(MColor(0.25f, 0.25f, 1.0f, 1.0f));
    drawManager.lineStrip(points, false);
}
