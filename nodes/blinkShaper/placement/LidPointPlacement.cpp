#include "nodes/blinkShaper/placement/LidPointPlacement.h"

#include <ImathMatrix.h>

#include <vector>

#include "nodes/blinkShaper/EyelidThresholds.h"
#include "nodes/blinkShaper/placement/SegmentAlign.h"

namespace blinkShaper {
namespace {

// The column's new outer-line point and lid point, world space.
struct PlacedLine {
    Imath::V3d outer{0.0, 0.0, 0.0};
    Imath::V3d inner{0.0, 0.0, 0.0};
};

// Step 7: how far the chain has gone from its straight chord (0) to its rigid frame (1).
float chainBlend(const EyelidColumn& column) {
    const float open = column.openGap;
    const float reference = (column.closeUV - column.openOuterUV).length() - open;
    const float current = (column.currentUV - column.currentOuterUV).length() - open;
    const float f = blendOrZero(current / reference);
    if (f < 0.0f) return 0.0f;
    return f < 1.0f ? f : 1.0f;
}

// Step 6: the rest path length from the first between vertex up to each between vertex.
std::vector<double> restPathLengths(const std::vector<int>& between, const std::vector<Imath::V3d>& base) {
    std::vector<double> lengths(between.size(), 0.0);
    for (size_t j = 1; j < between.size(); ++j) {
        lengths[j] = lengths[j - 1] + (base[between[j]] - base[between[j - 1]]).length();
    }
    return lengths;
}

// Step 6's chord step, (Qout - P0) / chain length: the chord's direction scaled by the
// new chord against the rest chord, then by the rest chord against the chain. When the
// first between vertex rests on the outer vertex that product is infinity x 0; the
// quotient itself is then taken, so the chain still spreads along the new chord.
Imath::V3d chordStep(const Imath::V3d& chord, double restChord, double chainLength) {
    if (restChord == 0.0 && chainLength != 0.0) return chord / chainLength;
    return chord.normalized() * scaleOrOne(chord.length(), restChord) * scaleOrOne(restChord, chainLength);
}

// Steps 5 to 8 for the between vertices after the first, P0 already placed.
void placeChain(const EyelidColumn& column, const EyePlacement& eye, const PlacedLine& line, const Imath::V3d& p0,
                DeformTarget& target) {
    const std::vector<int>& between = column.betweenVertices;
    const std::vector<Imath::V3d>& base = target.basePoints;
    const Imath::V3d& first = base[between.front()];
    const Imath::V3d& restOuter = base[column.outerVertex];

    SegmentMove chord;
    chord.rest = {first, restOuter};
    chord.onto = {p0, line.outer};
    Imath::M44d chainFrame;
    segmentAlignMatrix(chainFrame, chord, RestOrigin::at(first));

    const std::vector<double> lengths = restPathLengths(between, base);
    const double chainLength = lengths.back() + (restOuter - base[between.back()]).length();
    const Imath::V3d step = chordStep(line.outer - p0, (restOuter - first).length(), chainLength);

    const double f = static_cast<double>(chainBlend(column));
    const double bulgeScale = static_cast<double>(column.lid->mountSize) * 0.01;
    for (size_t j = 1; j < between.size(); ++j) {
        const int vertex = between[j];
        const Imath::V3d& rest = base[vertex];
        const float restRadius = static_cast<float>((rest - eye.centre).length());
        const Imath::V3d d = p0 + step * lengths[j] - eye.centre;
        const float bulge = static_cast<float>(static_cast<double>(target.weight(vertex)) * bulgeScale);
        const Imath::V3d straight = d.normalized() * (d.length() + static_cast<double>(bulge));
        const Imath::V3d rigid = (rest * chainFrame - eye.centre).normalized() * static_cast<double>(restRadius);
        target.write(vertex, eye.centre + (1.0 - f) * straight + f * rigid);
    }
}

}  // namespace

void placeColumnPoints(const EyelidColumn& column, const EyePlacement& eye, DeformTarget& target) {
    Imath::V3d point(0.0, 0.0, 0.0);
    PlacedLine line;
    line.outer = pointOnEyeball(eye, column.currentOuterUV, column.currentOuterDistance, point);
    target.write(column.outerVertex, line.outer);
    line.inner = pointOnEyeball(eye, column.currentUV, column.currentDistance, point);
    target.write(column.innerVertex, line.inner);

    SegmentMove radius;
    radius.rest = {eye.centre, target.basePoints[column.innerVertex]};
    radius.onto = {eye.centre, line.inner};
    Imath::M44d centreFrame;
    segmentAlignMatrix(centreFrame, radius, RestOrigin::at(eye.centre));
    for (const int vertex : column.centerVertices) target.write(vertex, target.basePoints[vertex] * centreFrame);

    if (column.betweenVertices.empty()) return;
    const int first = column.betweenVertices.front();
    const Imath::V3d p0 = target.basePoints[first] * centreFrame;
    target.write(first, p0);
    if (column.betweenVertices.size() >= 2) placeChain(column, eye, line, p0, target);
}

}  // namespace blinkShaper
