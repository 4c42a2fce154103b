/*
 * Places a column's outer-line point from its outer keys. placeOuterLine turns the evaluated
 * pathParam into the column's own q and bundles it with outerParam and the closed-gap push into an
 * OuterLine. One of three segment functions, chosen by q below 1, up to 2 or above 2, then writes
 * currentOuterUV and currentOuterDistance. Each segment splits again at o = 1: from 1 up the point
 * follows the outer keys, and below 1 it is drawn toward a lid point pushed out by the closed gap.
 * Two branches read currentUV, so the column must be evaluated first.
 */
#include "nodes/blinkShaper/deform/OuterLinePlacement.h"

namespace blinkShaper {
namespace {

// The inputs of one placement, named as the rows use them.
struct OuterLine {
    // A reference, so an OuterLine must not outlive the column it reads.
    const EyelidColumn& column;
    float q = 0.0f;                 // path parameter on the column's own side
    float o = 0.0f;                 // outer setting
    Imath::V2f pushed{0.0f, 0.0f};  // dir x closed gap: how far the outer line stands off the lid line
};

float toFloat(double value) { return static_cast<float>(value); }

// od0 + o (od1 - od0): the difference in float, the rest in double.
double closedToOpenDistance(const EyelidColumn& c, float o) {
    // o 0 gives the closed outer distance, o 1 the open one, and 0.5 halfway between.
    return static_cast<double>(c.closeOuterDistance) +
           static_cast<double>(o) * static_cast<double>(c.openOuterDistance - c.closeOuterDistance);
}

// od1 + (o - 1)(od2 - od1), likewise.
double openToOverOpenDistance(const EyelidColumn& c, float o) {
    return static_cast<double>(c.openOuterDistance) +
           (static_cast<double>(o) - 1.0) * static_cast<double>(c.overOpenOuterDistance - c.openOuterDistance);
}

Imath::V2f openToOverOpenUV(const EyelidColumn& c, float o) {
    // o 1.5 lies halfway from the open outer key to the over-open outer key; o 2 is that key.
    return c.openOuterUV + (o - 1.0f) * (c.overOpenOuterUV - c.openOuterUV);
}

void beforeOpen(const OuterLine& line, EyelidColumn& out) {
    const EyelidColumn& c = line.column;
    const float o = line.o;
    if (o > 1.0f) {
        out.currentOuterUV = openToOverOpenUV(c, o);
        out.currentOuterDistance = toFloat(openToOverOpenDistance(c, o));
        return;
    }
    // The open lid key pushed outward by the closed gap.
    const Imath::V2f p = c.openUV + line.pushed;
    // At o 0 this is the pushed lid point, at o 1 the open outer key.
    const Imath::V2f q = (1.0f - o) * p + o * c.openOuterUV;
    const Imath::V2f r = c.closeOuterUV + o * (q - c.closeOuterUV);
    const Imath::V2f s = c.openOuterUV + (1.0f - o) * (q - c.openOuterUV);
    // Blended by q from R to S. At o 0, R is the closed outer key and S is the pushed point, so
    // the point runs between them. At o 1, R, Q and S are all the open outer key, so it stays
    // there.
    out.currentOuterUV = (1.0f - line.q) * r + line.q * s;
    out.currentOuterDistance = toFloat(closedToOpenDistance(c, o));
}

void openToOverOpen(const OuterLine& line, EyelidColumn& out) {
    const EyelidColumn& c = line.column;
    const float o = line.o;
    // The fraction through the open to over-open segment: q 1.5 gives 0.5.
    const double s = static_cast<double>(line.q) - 1.0;
    const float sf = toFloat(s);
    const float rest = toFloat(1.0 - s);
    const double overOpen = static_cast<double>(c.overOpenOuterDistance);
    if (o >= 1.0f) {
        out.currentOuterUV = rest * openToOverOpenUV(c, o) + sf * c.overOpenOuterUV;
        // s 0 starts at the o point of the outer segment, and s 1 reaches the over-open outer
        // key's distance.
        out.currentOuterDistance = toFloat((1.0 - s) * openToOverOpenDistance(c, o) + s * overOpen);
        return;
    }
    // The lid's evaluated point, pushed out as in beforeOpen, is what the outer point follows
    // while o is below 1.
    const Imath::V2f p = c.currentUV + line.pushed;
    const Imath::V2f u = c.openOuterUV + (1.0f - o) * (p - c.openOuterUV);
    const Imath::V2f v = c.overOpenOuterUV + (1.0f - o) * (p - c.overOpenOuterUV);
    out.currentOuterUV = rest * u + sf * v;
    out.currentOuterDistance = toFloat((1.0 - s) * closedToOpenDistance(c, o) + s * overOpen);
}

void pastOverOpen(const OuterLine& line, EyelidColumn& out) {
    const EyelidColumn& c = line.column;
    const Imath::V2f& direction = c.lid->overDirection;
    out.currentOuterDistance = c.overOpenOuterDistance;
    if (line.o >= 1.0f) {
        // q - 2 is taken straight as a uv distance, matching the column evaluation, whose
        // pathParam past 2 is that distance plus 2.
        out.currentOuterUV = c.overOpenOuterUV + (line.q - 2.0f) * direction;
        return;
    }
    const double s = static_cast<double>(line.q) - 2.0;
    const float sf = toFloat(s);
    const float rest = toFloat(1.0 - s);
    const Imath::V2f p = c.currentUV + line.pushed;
    // At o 0 this is the pushed lid point, and at o 1 the over-open outer key.
    const Imath::V2f t = c.overOpenOuterUV + (1.0f - line.o) * (p - c.overOpenOuterUV);
    out.currentOuterUV = rest * t + sf * (c.overOpenOuterUV + sf * direction);
}

}  // namespace

void placeOuterLine(EyelidColumn& column) {
    float q = column.pathParam;
    if (column.lid->isUpper) {
        // An upper lid driven past its closed key onto the lower path keeps its outer point at the
        // start of the first segment.
        if (q < 0.0f) q = 0.0f;
    } else {
        // Negated back to the positive axis that the lower column was evaluated on; negative
        // values stay and extrapolate.
        q = -q;
    }
    // The push runs from the open lid key toward the open outer key, scaled below by the closed
    // gap.
    const Imath::V2f direction = (column.openOuterUV - column.openUV).normalized();
    OuterLine line{column};
    line.q = q;
    line.o = column.outerParam;
    line.pushed = column.closeGap * direction;
    if (q < 1.0f) {
        beforeOpen(line, column);
    } else if (q <= 2.0f) {
        openToOverOpen(line, column);
    } else {
        pastOverOpen(line, column);
    }
}

}  // namespace blinkShaper
