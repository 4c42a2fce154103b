#pragma once
#include <maya/MColor.h>
#include <maya/MPoint.h>
#include <maya/MPointArray.h>
#include <maya/MStatus.h>

#include <vector>

namespace MHWRender {

// Viewport drawing. The stand-in records each call in order for the caller to read.
class GXMAYA_API MUIDrawManager {
public:
    void setColor(const MColor& color);
    MStatus lineStrip(const MPointArray& points, bool draw2D);

    struct RecordedCall {
        enum Kind { kSetColor, kLineStrip } kind = kSetColor;
        MColor color;
        std::vector<MPoint> points;
        bool draw2D = false;
    };
    const std::vector<RecordedCall>& recordedCalls() const { return calls_; }

private:
    std::vector<RecordedCall> calls_;
};

}  // namespace MHWRender
