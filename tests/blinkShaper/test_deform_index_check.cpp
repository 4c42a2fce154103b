// The deform pass's index check on its own: each list of each contour point named by
// its own layout name, in the order the check walks the rigs, then the soft regions.
// Each row changes one index of a valid two-column rig (vertices 0 to 9 of ten points).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "nodes/blinkShaper/deform/DeformIndexCheck.h"

namespace {

using blinkShaper::ContourPoint;
using blinkShaper::EyeRig;

// Valid indices are 0 to 9.
constexpr std::size_t kPoints = 10;

// Every list of the point names the same vertex; the between list holds two entries so a row can
// change the second one.
void fillPoint(ContourPoint& point, int vertex) {
    point.innerVertex = vertex;
    point.outerVertex = vertex;
    point.betweenVertices = {vertex, vertex};
    point.centerVertices = {vertex};
}

// Upper columns use vertices 0 and 1, lower ones 2 and 3, and the corners 4 and 5, all inside the
// ten points, so the unchanged rig passes.
EyeRig twoColumns() {
    EyeRig rig;
    rig.columnCount = 2;
    rig.upperColumns.resize(2);
    rig.lowerColumns.resize(2);
    rig.corners.resize(2);
    for (int k = 0; k < 2; ++k) {
        fillPoint(rig.upperColumns[static_cast<std::size_t>(k)], k);
        fillPoint(rig.lowerColumns[static_cast<std::size_t>(k)], 2 + k);
    }
    fillPoint(rig.corners[0], 4);
    fillPoint(rig.corners[1], 5);
    return rig;
}

struct Case {
    const char* name;
    void (*change)(EyeRig&);
    const char* text;  // "" when every index lies inside the points
};

// The expected message for a list holding a vertex past the last point; the range 0 to 9 follows
// kPoints.
std::string outside(const char* list, int vertex) {
    return "[" + std::string(list) + "] contains vertex " + std::to_string(vertex) +
           ", and there should be 0 to 9 (points)";
}

// Each single-change row sets one index to 10, the first one outside the points, and a corner's
// inner and outer vertex share one name; in the two-change rows the earlier-walked index is
// assigned last, so the result shows the check's order and not the order of assignment.
const Case kCases[] = {
    {"valid", [](EyeRig&) {}, ""},
    {"upper inner", [](EyeRig& r) { r.upperColumns[1].innerVertex = 10; }, "upInnerLine"},
    {"upper outer", [](EyeRig& r) { r.upperColumns[0].outerVertex = 10; }, "upOuterLine"},
    {"upper between", [](EyeRig& r) { r.upperColumns[1].betweenVertices[1] = 10; }, "upBetweenPoints"},
    {"upper centre", [](EyeRig& r) { r.upperColumns[0].centerVertices[0] = 10; }, "upCenterPoints"},
    {"lower inner", [](EyeRig& r) { r.lowerColumns[0].innerVertex = 10; }, "lowInnerLine"},
    {"lower outer", [](EyeRig& r) { r.lowerColumns[1].outerVertex = 10; }, "lowOuterLine"},
    {"lower between", [](EyeRig& r) { r.lowerColumns[0].betweenVertices[0] = 10; }, "lowBetweenPoints"},
    {"lower centre", [](EyeRig& r) { r.lowerColumns[1].centerVertices[0] = 10; }, "lowCenterPoints"},
    {"in corner, first vertex", [](EyeRig& r) { r.corners[0].innerVertex = 10; }, "inCorner"},
    {"in corner, second vertex", [](EyeRig& r) { r.corners[0].outerVertex = 10; }, "inCorner"},
    {"in corner between", [](EyeRig& r) { r.corners[0].betweenVertices[1] = 10; }, "inBetweenPoints"},
    {"in corner centre", [](EyeRig& r) { r.corners[0].centerVertices[0] = 10; }, "inCenterPoints"},
    {"out corner, first vertex", [](EyeRig& r) { r.corners[1].innerVertex = 10; }, "outCorner"},
    {"out corner, second vertex", [](EyeRig& r) { r.corners[1].outerVertex = 10; }, "outCorner"},
    {"out corner between", [](EyeRig& r) { r.corners[1].betweenVertices[0] = 10; }, "outBetweenPoints"},
    {"out corner centre", [](EyeRig& r) { r.corners[1].centerVertices[0] = 10; }, "outCenterPoints"},
    {"a column's lists in order: outer before between",
     [](EyeRig& r) {
         // Between is set first, yet outer is reported: within a column the check reaches the
         // outer vertex before the between list.
         r.upperColumns[0].betweenVertices[0] = 10;
         r.upperColumns[0].outerVertex = 10;
     },
     "upOuterLine"},
    {"upper columns before lower ones",
     [](EyeRig& r) {
         r.lowerColumns[0].innerVertex = 10;
         r.upperColumns[1].centerVertices[0] = 10;
     },
     "upCenterPoints"},
    {"lower columns before the corners",
     [](EyeRig& r) {
         r.corners[0].innerVertex = 10;
         r.lowerColumns[1].centerVertices[0] = 10;
     },
     "lowCenterPoints"},
    {"the in corner before the out corner",
     [](EyeRig& r) {
         r.corners[1].innerVertex = 10;
         r.corners[0].centerVertices[0] = 10;
     },
     "inCenterPoints"},
};

TEST(DeformVertexCheck, NamesTheListOfTheFirstIndexOutsideThePoints) {
    for (const Case& row : kCases) {
        EyeRig rig = twoColumns();
        row.change(rig);
        // One rig, no soft regions and ten points; nullopt means every index is in range.
        const std::optional<std::string> fault = blinkShaper::checkDeformVertices({&rig}, {}, kPoints);
        // An empty text marks a row that is expected to pass.
        if (*row.text == '\0') {
            // The fault is dereferenced only in the failure message, that is, only when it is set.
            EXPECT_FALSE(fault) << row.name << ": " << *fault;
            continue;
        }
        ASSERT_TRUE(fault) << row.name;
        // The message must match in full, vertex 10 and range included.
        EXPECT_EQ(*fault, outside(row.text, 10)) << row.name;
    }
}

}  // namespace
