#pragma once
// Lays the curve chain's Bezier path through the control frames.
#include <ImathMatrix.h>

#include <vector>

#include "nodes/splineChain/path/SplinePath.h"

namespace splineChain {

// One cubic segment between each pair of neighbouring controls, anchored at the
// controls' positions (row 3). Each control's handles lie along its X axis (row 0),
// forwards for the segment after it and backwards for the one before, at a distance
// of tangentScale x that segment's chord x the X axis's length: a zero X axis puts
// both handles on the control. n controls give 3n - 2 points.
SplinePath buildSplinePath(const std::vector<Imath::M44d>& controlFrames, double tangentScale);

}  // namespace splineChain
