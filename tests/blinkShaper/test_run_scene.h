#pragma once
// The eyelid node in the stand-in scene, with the host's value map and deformer record,
// and whole eyes built from chosen sphere parameters: every lid-curve CV and every base
// point of an eye's contour lies on the ray from the eye centre through the sphere
// point at a chosen (u, v), so the keys the run must find are known in advance.
//
// An eye of N columns has 2N + 2 contour places: 0 the outer corner, 1 to N the upper
// columns N - 1 down to 0, N + 1 the inner corner, N + 2 to 2N + 1 the lower columns
// 0 up to N - 1. Place i has base-point vertex `firstVertex + i`; the layout uses that
// vertex for every list of the place.
#include <gxplatform/SceneAttributes.h>
#include <gxplatform/SceneGeometry.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "nodes/blinkShaper/BlinkShaperAttributes.h"
#include "nodes/blinkShaper/BlinkShaperKeys.h"
#include "nodes/blinkShaper/MyNode.h"
#include "runtime/GxValues.h"
#include "support/SceneFixture.h"

namespace runScene {

// (cos, sin) of the angle at t of a rational quadratic quarter circle, CVs (1, 0),
// (1, 1), (0, 1) with weights 1, sqrt(1/2), 1: each span of the eyeball sphere is one.
inline Imath::V2d quarterArc(double t) {
    const double w = std::sqrt(0.5);
    const double a = (1.0 - t) * (1.0 - t);
    const double b = 2.0 * t * (1.0 - t) * w;
    const double c = t * t;
    const double d = a + b + c;
    return Imath::V2d((a + b) / d, (b + c) / d);
}

// The unit eyeball sphere at (u, v), from its definition: u pole to pole over [0, 2]
// (1 the equator), v around Y over [0, 4] (0 at -Z, 2 at +Z, the front).
inline Imath::V3d spherePoint(double u, double v) {
    const Imath::V2d p = quarterArc(u <= 1.0 ? u : u - 1.0);
    const double rho = u <= 1.0 ? p.y : p.x;
    const double y = u <= 1.0 ? -p.x : p.y;
    const int span = std::min(3, std::max(0, static_cast<int>(std::floor(v))));
    const Imath::V2d q = quarterArc(v - span);
    const double dx[4] = {q.y, q.x, -q.y, -q.x};
    const double dz[4] = {-q.x, q.y, q.x, -q.y};
    return Imath::V3d(rho * dx[span], y, rho * dz[span]);
}

// Per contour source, how far from the equator (in u) a lid's places lie: upwards for
// the upper lid, downwards for the lower.
struct LidOffsets {
    double base = 0.1;  // the base points (the rest lid line)
    double open = 0.5;
    double openBase = 0.5;  // read only with movableCurves
    double overOpen = 0.7;
    double closeOuter = 0.2;
    double openOuter = 0.6;
    double overOpenOuter = 0.8;
};

// The lid sources in the order of the working curves; base stands at curve 4.
enum Source { kOpen, kOpenOuter, kOverOpen, kOverOpenOuter, kBase, kCloseOuter, kOpenBase, kSourceCount };

struct EyeSpec {
    int columns = 2;
    Imath::V3d center{0.0, 0.0, 0.0};
    double radius = 1.0;
    bool movableCurves = false;
    double overDirectionOffset = 0.0;
    LidOffsets upper;
    LidOffsets lower;
    double overOpenShiftV = 0.0;  // moves the over-open lid keys along v
    double cvDistance = 1.25;     // CVs and base points lie this many radii from the centre
};

inline double offsetOf(const LidOffsets& lid, Source source) {
    const double offsets[kSourceCount] = {lid.open, lid.openOuter,  lid.overOpen, lid.overOpenOuter,
                                          lid.base, lid.closeOuter, lid.openBase};
    return offsets[source];
}

// The sphere parameters that contour place i takes from `source`.
inline Imath::V2d placeUV(const EyeSpec& eye, Source source, int place) {
    const int n = eye.columns;
    const double shift = source == kOverOpen ? eye.overOpenShiftV : 0.0;
    const double middle = (n - 1) / 2.0;
    if (place == 0) return Imath::V2d(1.0 + 0.02 * source, 2.0 + 0.1 * (n - 1 - middle) + 0.15);
    if (place == n + 1) return Imath::V2d(1.0 - 0.02 * source, 2.0 - 0.1 * middle - 0.15);
    const bool upper = place <= n;
    const int column = upper ? n - place : place - n - 2;
    const double v = 2.0 + 0.1 * (column - middle) + shift;
    return Imath::V2d(upper ? 1.0 + offsetOf(eye.upper, source) : 1.0 - offsetOf(eye.lower, source), v);
}

// The world position of place i of `source`: on the ray through its sphere point.
inline Imath::V3d placePoint(const EyeSpec& eye, Source source, int place) {
    const Imath::V2d uv = placeUV(eye, source, place);
    return eye.center + spherePoint(uv.x, uv.y) * (eye.radius * eye.cvDistance);
}

// The eye's vertices stream: every list of a place uses the place's vertex.
inline std::vector<std::int32_t> layoutStream(int columns, int firstVertex) {
    const int n = columns;
    std::vector<std::int32_t> s;
    const auto flat = [&](int tag, const std::vector<int>& vertices) {
        s.push_back(tag);
        s.push_back(static_cast<int>(vertices.size()));
        s.insert(s.end(), vertices.begin(), vertices.end());
    };
    const auto groups = [&](int tag, const std::vector<int>& vertices, bool empty) {
        s.push_back(tag);
        s.push_back(static_cast<int>(vertices.size() * (empty ? 1 : 2)));
        for (int vertex : vertices) {
            s.push_back(empty ? 0 : 1);
            if (!empty) s.push_back(vertex);
        }
    };
    std::vector<int> upper, lower;
    for (int k = 0; k < n; ++k) upper.push_back(firstVertex + n - k);
    for (int k = 0; k < n; ++k) lower.push_back(firstVertex + n + 2 + k);
    const int inner = firstVertex + n + 1;
    const int outer = firstVertex;
    flat(0, upper);
    flat(1, upper);
    groups(2, upper, false);
    groups(3, upper, true);
    flat(4, lower);
    flat(5, lower);
    groups(6, lower, false);
    groups(7, lower, true);
    flat(8, {inner, inner});
    groups(9, {inner}, false);
    groups(10, {inner}, true);
    flat(11, {outer, outer});
    groups(12, {outer}, false);
    groups(13, {outer}, true);
    return s;
}

template <class T>
std::shared_ptr<T> put(AttributeMap& map, const std::string& key) {
    auto value = std::make_shared<T>();
    map[key] = value;
    return value;
}

// The curve attributes of an eye, in the order of the sources that feed them.
constexpr const char* kCurveNames[kSourceCount] = {blinkShaper::name::kOpenEyeCurve,
                                                   blinkShaper::name::kOpenOuterCurve,
                                                   blinkShaper::name::kOverOpenEyeCurve,
                                                   blinkShaper::name::kOverOpenOuterCurve,
                                                   nullptr,
                                                   blinkShaper::name::kCloseOuterCurve,
                                                   blinkShaper::name::kOpenEyeBaseCurve};

class RunSceneTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        node.thisMObject = gxplatform::createNode("blinkShaper1", "blinkShaper");
        gxplatform::AttributeSpec eyesData{blinkShaper::name::kEyesData, true, {}};
        for (const auto& row : blinkShaper::kEyeAttributes) eyesData.children.push_back({row.name, false, {}});
        gxplatform::addAttribute(node.thisMObject, {blinkShaper::name::kMeshBase, false, {}});
        gxplatform::addAttribute(node.thisMObject, eyesData);
        gxplatform::addAttribute(node.thisMObject, {blinkShaper::name::kTime, false, {}});
        gxplatform::addAttribute(node.thisMObject, {blinkShaper::name::kSoftRegion, true, {}});
        put<GxInt>(values, "DEBUG_MODE");
        put<GxBoolean>(values, "CACHE_ATTRIBUTES")->value = true;
        put<GxFloat>(values, "ENVELOPE")->value = 1.0f;
        put<GxBoolean>(values, "SOA_ENABLED");
        put<GxMesh>(values, blinkShaper::key::kMeshBase);
        eyesData_ = put<GxCompound>(values, blinkShaper::key::kEyesData);
        put<GxFloat>(values, blinkShaper::key::kTime);
        put<GxInt>(values, blinkShaper::key::kSoftRegion);
    }

    // Adds eye `eyes().size()`: its places' base points to the record, its element map,
    // its curves and sphere (under transforms at its centre) connected to its plugs.
    int addEye(const EyeSpec& eye) {
        const int index = static_cast<int>(eyes().size());
        const int firstVertex = static_cast<int>(record.points.size());
        for (int place = 0; place < 2 * eye.columns + 2; ++place)
            record.points.push_back(placePoint(eye, kBase, place));
        AttributeMap& map = eyes().emplace_back();
        namespace key = blinkShaper::key;
        put<GxBoolean>(map, key::kEyeEnvelope)->value = true;
        put<GxVector>(map, key::kCenterEye)->value = eye.center;
        put<GxInt>(map, key::kSmoothOuter)->value = 3;
        put<GxDouble>(map, key::kUpperMountSize)->value = 0.5;
        put<GxDouble>(map, key::kLowerMountSize)->value = 0.25;
        put<GxInt>(map, key::kVertices)->values = layoutStream(eye.columns, firstVertex);
        put<GxDouble>(map, key::kOverDirectionOffset)->value = eye.overDirectionOffset;
        put<GxBoolean>(map, key::kMovableCurves)->value = eye.movableCurves;
        put<GxDouble>(map, key::kStartLine)->value = 99.0;
        put<GxDouble>(map, key::kCloseEye);
        put<GxDouble>(map, key::kCloseLine);
        put<GxDouble>(map, key::kUpperOuter)->value = 1.0;
        put<GxDouble>(map, key::kLowerOuter)->value = 1.0;
        const std::string prefix = "eye" + std::to_string(index);
        Imath::M44d atCenter;
        atCenter.setTranslation(eye.center);
        const MObject parent = gxplatform::createTransform(prefix + "Transform", atCenter);
        const MObject sphere = gxplatform::createSphere(prefix + "SphereShape", eye.radius, parent);
        put<GxNurbsSurface>(map, key::kNurbsSphere)->value = sphere;
        connect(sphere, index, blinkShaper::name::kNurbsSphere);
        for (int source = 0; source < kSourceCount; ++source)
            if (kCurveNames[source]) connectCurve(eye, index, static_cast<Source>(source), parent);
        return index;
    }

    // Connects `shape`'s world-space plug into the named child of eye `index`'s element.
    void connect(const MObject& shape, int index, const std::string& child) {
        gxplatform::connect(gxplatform::plug(shape, "worldSpace[0]"), elementPlug(index, child));
    }

    MPlug elementPlug(int index, const std::string& child) {
        return gxplatform::plug(node.thisMObject, "eyesData[" + std::to_string(index) + "]." + child);
    }

    // A curve of the source's places, its CVs in the space of `parent` (at the centre).
    MObject connectCurve(const EyeSpec& eye, int index, Source source, const MObject& parent, int extraCvs = 0) {
        gxplatform::CurveSpec curve;
        for (int place = 0; place < 2 * eye.columns + 2; ++place)
            curve.cvs.push_back(placePoint(eye, source, place) - eye.center);
        for (int extra = 0; extra < extraCvs; ++extra) curve.cvs.push_back(curve.cvs.back());
        const std::string name = "eye" + std::to_string(index) + "_" + kCurveNames[source];
        const MObject shape = gxplatform::createCurve(name, curve, parent);
        connect(shape, index, kCurveNames[source]);
        return shape;
    }

    std::vector<AttributeMap>& eyes() { return eyesData_->values; }
    AttributeMap& eye(int index) { return eyes()[static_cast<std::size_t>(index)]; }
    template <class T>
    std::shared_ptr<T> eyeValue(int index, const std::string& key) {
        return std::dynamic_pointer_cast<T>(eye(index)[key]);
    }

    GxStatus run() { return node.run(values, record); }

    MyNode node;
    AttributeMap values;
    DeformAttributes record;

private:
    std::shared_ptr<GxCompound> eyesData_;
};

}  // namespace runScene
