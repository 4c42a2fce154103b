#pragma once
// Small pieces for the deform-stage tests: an analytic eyeball, a mesh target over
// plain vectors, and columns with their lid block.
#include <ImathMatrix.h>
#include <ImathVec.h>

#include <cmath>
#include <vector>

#include "nodes/blinkShaper/DeformTarget.h"
#include "nodes/blinkShaper/EyeSphere.h"
#include "nodes/blinkShaper/EyelidColumn.h"

namespace deformFixture {

// A sphere of `radius` about `centre`: u runs pole to pole over [0, 2] (1 the equator),
// v around the Y axis over [0, 4] (v = 0 towards -Z, v = 1 towards +X, v = 2 towards +Z).
class AnalyticSphere : public blinkShaper::EyeSphere {
public:
    AnalyticSphere(const Imath::V3d& centre, double radius) : centre_(centre), radius_(radius) {}

    static Imath::V3d direction(double u, double v) {
        const double latitude = (u - 1.0) * M_PI / 2.0;
        const double around = v * M_PI / 2.0;
        return Imath::V3d(std::cos(latitude) * std::sin(around), std::sin(latitude),
                          -std::cos(latitude) * std::cos(around));
    }
    void pointAtParam(double u, double v, Imath::V3d& point) const override {
        point = centre_ + direction(u, v) * radius_;
    }
    // The point at `distance` from the centre in the direction of (u, v).
    Imath::V3d at(const Imath::V2f& uv, double distance) const { return centre_ + direction(uv.x, uv.y) * distance; }

private:
    Imath::V3d centre_;
    double radius_;
};

// The record's side of a mesh: points, rest positions, weights and the two matrices.
struct Mesh {
    explicit Mesh(std::size_t count)
        : basePoints(count, Imath::V3d(0.0, 0.0, 0.0)),
          points(count, Imath::V3d(0.0, 0.0, 0.0)),
          weights(count, 1.0f) {}

    blinkShaper::DeformTarget target() {
        inverse = matrix.inverse();
        return blinkShaper::DeformTarget{basePoints, points, weights.data(), matrix, inverse};
    }

    std::vector<Imath::V3d> basePoints;
    std::vector<Imath::V3d> points;
    std::vector<float> weights;
    Imath::M44d matrix;  // identity
    Imath::M44d inverse;
};

inline Imath::M44d translation(const Imath::V3d& offset) {
    Imath::M44d m;
    m.setTranslation(offset);
    return m;
}

inline bool near(const Imath::V3d& a, const Imath::V3d& b, double tolerance = 1e-9) {
    return (a - b).length() <= tolerance;
}

}  // namespace deformFixture
