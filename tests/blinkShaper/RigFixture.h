#pragma once
// A rig filled the way the rig build leaves it: both rows of N columns pointing at
// their row's block, two corners, vertex groups, and distinct values to compare.
#include "nodes/blinkShaper/records/EyeRig.h"

namespace rigFixture {

inline blinkShaper::EyeRig builtRig(int columns, float mark = 1.0f) {
    blinkShaper::EyeRig rig;
    rig.centerEye = Imath::V3d(mark, 2.0 * mark, 3.0 * mark);
    rig.columnCount = columns;
    rig.startLine = 0.25f * mark;
    rig.overDirectionOffset = 0.5f * mark;
    rig.upperLid.mountSize = mark;
    rig.lowerLid.mountSize = 2.0f * mark;
    rig.lowerLid.isUpper = false;
    rig.upperColumns.resize(static_cast<std::size_t>(columns));
    for (auto& column : rig.upperColumns) column.lid = &rig.upperLid;
    rig.lowerColumns.resize(static_cast<std::size_t>(columns));
    for (auto& column : rig.lowerColumns) column.lid = &rig.lowerLid;
    rig.corners.resize(2);
    for (int k = 0; k < columns; ++k) {
        rig.upperColumns[k].innerVertex = 10 + k;
        rig.upperColumns[k].betweenVertices = {100 + k, 200 + k};
        rig.lowerColumns[k].innerVertex = 20 + k;
        rig.lowerColumns[k].centerVertices = {300 + k};
        rig.upperColumns[k].openUV = Imath::V2f(mark, static_cast<float>(k));
    }
    rig.corners[0].innerVertex = 1;
    rig.corners[1].innerVertex = 2;
    return rig;
}

}  // namespace rigFixture
