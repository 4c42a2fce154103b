#pragma once
// The eye's start line and its two lid blocks' over-open values, from the keys of the
// middle column pair (all float, in the order written):
//   a = |U.openUV - U.closeUV|       upper open travel
//   b = |U.openBaseUV - U.closeUV|   upper open-base travel
//   c = |L.openBaseUV - L.closeUV|   lower open-base travel
//   h = (b + c) x 0.5, d = |U.overOpenUV - U.openUV|, e = |L.overOpenUV - L.openUV|
//   r = a / b, D = h - c
//   startLine = -1 + (c + 0) / (D + c) when D > 0, else 0 + (0 - D) / (b - D)
//   upper overOpenDrive = d x r / h + 1, lower = e x r / h + 1 (both with the upper r)
//   overDirection = normalised((X.overOpenUV - X.closeUV) + (o, 0)) for each middle
//   column X, o = overDirectionOffset x 0.1 in double, rounded to float
// Every division is by b or by a sum that vanishes with it, so b = 0 has no start line;
// that, and any result that is not finite, is a fault of the eye.
#include <ImathVec.h>

#include "nodes/blinkShaper/records/EyelidColumn.h"

namespace blinkShaper {

struct LidShape {
    float startLine = 0.0f;
    float upperOverOpenDrive = 0.0f;
    float lowerOverOpenDrive = 0.0f;
    Imath::V2f upperOverDirection{0.0f, 0.0f};
    Imath::V2f lowerOverDirection{0.0f, 0.0f};
};

enum class LidShapeFault { kNone, kNoUpperOpenBaseTravel, kNotFinite };

struct LidShapeResult {
    LidShapeFault fault = LidShapeFault::kNone;
    LidShape shape;  // meaningful only without a fault
};

LidShapeResult computeLidShape(const EyelidColumn& upperMiddle, const EyelidColumn& lowerMiddle,
                               float overDirectionOffset);

}  // namespace blinkShaper
