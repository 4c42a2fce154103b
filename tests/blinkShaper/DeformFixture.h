#pragma once
// Small pieces for the deform-stage tests: an analytic eyeball, a mesh target over
// plain vectors, and columns with their lid block.
#include <ImathMatrix.h>
#include <ImathVec.h>

#include <cmath>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "nodes/blinkShaper/mesh/DeformTarget.h"
#include "nodes/blinkShaper/placement/EyeSphere.h"
#include "nodes/blinkShaper/records/EyelidColumn.h"
#include "nodes/blinkShaper/shell/EyelidInputs.h"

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

// A mesh as the deformer record holds it (its points and matrix, the identity until a
// test sets one) with its weights and rest positions.
struct Mesh {
    explicit Mesh(std::size_t count) : basePoints(count, Imath::V3d(0.0, 0.0, 0.0)), weights(count, 1.0f) {
        record.points.assign(count, Imath::V3d(0.0, 0.0, 0.0));
    }

    // The record's weights are pointed at `weights` here, so a copied mesh gives its own.
    blinkShaper::DeformTarget target() {
        record.weights = weights.data();
        return blinkShaper::DeformTarget(record, basePoints);
    }

    std::vector<Imath::V3d> basePoints;
    DeformAttributes record;
    std::vector<float> weights;
};

// The blink inputs that set the lid drives (setLidDrives), at their declared defaults:
// closeEye 0, closeLine 0, upperOuter and lowerOuter 1.
inline blinkShaper::EyeValues blinkInputs() {
    blinkShaper::EyeValues values;
    values.closeEye = std::make_shared<GxDouble>();
    values.closeLine = std::make_shared<GxDouble>();
    values.upperOuter = std::make_shared<GxDouble>();
    values.upperOuter->value = 1.0;
    values.lowerOuter = std::make_shared<GxDouble>();
    values.lowerOuter->value = 1.0;
    return values;
}

inline Imath::M44d translation(const Imath::V3d& offset) {
    Imath::M44d m;
    m.setTranslation(offset);
    return m;
}

inline bool near(const Imath::V3d& a, const Imath::V3d& b, double tolerance = 1e-9) {
    return (a - b).length() <= tolerance;
}

// Every digit a float needs, for messages about its last bit.
inline std::string allDigits(float value) {
    std::ostringstream out;
    out << std::setprecision(9) << value;
    return out.str();
}
inline std::string allDigits(const Imath::V2f& value) {
    return "(" + allDigits(value.x) + ", " + allDigits(value.y) + ")";
}

// The distance blend k0 (1 - t) + k1 t of the lid keys: the weight 1 - t and the sum in
// double, the product k1 t in float, the result rounded to float.
inline float keyDistanceBlend(float k0, float k1, float t) {
    return static_cast<float>(static_cast<double>(k0) * (1.0 - static_cast<double>(t)) + static_cast<double>(k1 * t));
}

// The same blend with one step at another width: the weight in float, the product in
// double, the sum in float. An input that pins the widths gives a float other than
// keyDistanceBlend's for each.
inline std::vector<float> keyDistanceBlendAtOtherWidths(float k0, float k1, float t) {
    const double k0d = static_cast<double>(k0);
    return {static_cast<float>(k0d * static_cast<double>(1.0f - t) + static_cast<double>(k1 * t)),
            static_cast<float>(k0d * (1.0 - static_cast<double>(t)) + static_cast<double>(k1) * static_cast<double>(t)),
            static_cast<float>(k0d * (1.0 - static_cast<double>(t))) + k1 * t};
}

}  // namespace deformFixture
