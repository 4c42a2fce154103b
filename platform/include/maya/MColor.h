/*
 * An RGBA float colour that compares member by member with exact equality.
 */
#pragma once
#include <maya/MTypes.h>

// An RGBA colour.
class GXMAYA_API MColor {
public:
    MColor() = default;
    MColor(float rr, float gg, float bb, float aa = 1.0f) : r(rr), g(gg), b(bb), a(aa) {}
    bool operator==(const MColor& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }

    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Alpha defaults to 1, opaque, for both the default and the three-value constructor.
    float a = 1.0f;
};
