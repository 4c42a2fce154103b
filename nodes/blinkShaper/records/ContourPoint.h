#pragma once
// One point of an eye's contour: the inner-line vertex and the outer-line vertex at
// one place, the two vertex groups that move with them, where the place lies on the
// eyeball sphere in each lid state (its keys), and its evaluated state.
//
// A key is a sphere position (u, v) and a distance from the eye centre. The inner
// line has four keys (closed, open, open base, over-open), the outer line three
// (closed, open, over-open); each group keeps its uv pairs first and then their
// distances. Every member has an explicit initial value: Imath's V2f constructor
// leaves its components unset.
#include <ImathVec.h>

#include <vector>

namespace blinkShaper {

struct ContourPoint {
    int innerVertex = -1;              // vertex on the lid's inner line (a corner's first vertex)
    int outerVertex = -1;              // vertex on the lid's outer line (a corner's second vertex)
    std::vector<int> betweenVertices;  // from the inner side towards the outer vertex
    std::vector<int> centerVertices;   // turn about the eye centre with the inner vertex

    // Inner-line keys.
    Imath::V2f closeUV{0.0f, 0.0f};
    Imath::V2f openUV{0.0f, 0.0f};
    Imath::V2f openBaseUV{0.0f, 0.0f};
    Imath::V2f overOpenUV{0.0f, 0.0f};
    float closeDistance = 0.0f;
    float openDistance = 0.0f;
    float openBaseDistance = 0.0f;
    float overOpenDistance = 0.0f;

    // Outer-line keys.
    Imath::V2f closeOuterUV{0.0f, 0.0f};
    Imath::V2f openOuterUV{0.0f, 0.0f};
    Imath::V2f overOpenOuterUV{0.0f, 0.0f};
    float closeOuterDistance = 0.0f;
    float openOuterDistance = 0.0f;
    float overOpenOuterDistance = 0.0f;

    // Evaluated state: rewritten by every deformation before it is read.
    float drive = 1.0f;  // lid drive of a column; path parameter in [0, 2] of a corner
    Imath::V2f currentUV{0.0f, 0.0f};
    Imath::V2f currentOuterUV{0.0f, 0.0f};
    float currentDistance = 0.0f;
    float currentOuterDistance = 0.0f;
};

}  // namespace blinkShaper
