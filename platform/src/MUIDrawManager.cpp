/*
 * Records draw requests instead of drawing them: each call appends a RecordedCall to calls_ in
 * call order, and lineStrip copies every point so that later changes to the caller's array leave
 * the record as it was.
 */
#include <maya/MUIDrawManager.h>

namespace MHWRender {

void MUIDrawManager::setColor(const MColor& color) {
    RecordedCall call;
    call.kind = RecordedCall::kSetColor;
    call.color = color;
    calls_.push_back(call);
}

MStatus MUIDrawManager::lineStrip(const MPointArray& points, bool draw2D) {
    RecordedCall call;
    call.kind = RecordedCall::kLineStrip;
    for (unsigned int i = 0; i < points.length(); ++i) call.points.push_back(points[i]);
    call.draw2D = draw2D;
    calls_.push_back(call);
    return MStatus::kSuccess;
}

}  // namespace MHWRender
