// The start line and the lid blocks' over-open values.
#include "nodes/blinkShaper/curves/StartLine.h"

#include "nodes/blinkShaper/EyelidThresholds.h"

namespace blinkShaper {

namespace {

float startLineOf(float upperTravel, float lowerTravel, float meanTravel) {
    const float d = meanTravel - lowerTravel;
    if (d > 0.0f) return -1.0f + (lowerTravel + 0.0f) / (d + lowerTravel);
    return 0.0f + (0.0f - d) / (upperTravel - d);
}

Imath::V2f overDirectionOf(const EyelidColumn& middle, float offset) {
    return ((middle.overOpenUV - middle.closeUV) + Imath::V2f(offset, 0.0f)).normalized();
}

}  // namespace

LidShapeResult computeLidShape(const EyelidColumn& upperMiddle, const EyelidColumn& lowerMiddle,
                               float overDirectionOffset) {
    const EyelidColumn& u = upperMiddle;
    const EyelidColumn& l = lowerMiddle;
    const float a = (u.openUV - u.closeUV).length();
    const float b = (u.openBaseUV - u.closeUV).length();
    const float c = (l.openBaseUV - l.closeUV).length();
    if (!hasUpperOpenBaseTravel(b)) return {LidShapeFault::kNoUpperOpenBaseTravel, {}};
    const float h = (b + c) * kTravelBlend;
    const float d = (u.overOpenUV - u.openUV).length();
    const float e = (l.overOpenUV - l.openUV).length();
    const float r = a / b;
    const float offset = static_cast<float>(static_cast<double>(overDirectionOffset) * kOverDirectionOffsetScale);

    LidShape shape;
    shape.startLine = startLineOf(b, c, h);
    shape.upperOverOpenDrive = d * r / h + 1.0f;
    shape.lowerOverOpenDrive = e * r / h + 1.0f;
    shape.upperOverDirection = overDirectionOf(u, offset);
    shape.lowerOverDirection = overDirectionOf(l, offset);
    if (!allFinite({shape.startLine, shape.upperOverOpenDrive, shape.lowerOverOpenDrive, shape.upperOverDirection.x,
                    shape.upperOverDirection.y, shape.lowerOverDirection.x, shape.lowerOverDirection.y}))
        return {LidShapeFault::kNotFinite, {}};
    return {LidShapeFault::kNone, shape};
}

}  // namespace blinkShaper
