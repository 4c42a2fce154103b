#pragma once
// The eyelid node in the stand-in scene, with the host's value map and deformer record,
// and whole eyes built from chosen sphere parameters: every lid-curve CV and every base
// point of an eye's contour lies on the ray from the eye centre through the sphere
// point at a chosen (u, v), so the keys the run must find are known in advance.
//
// An eye of N columns has 2N + 2 contour places, numbered as ContourPlaces.h says. The
// eye's first 2N + 2 vertices are its base contour, the inner-line vertex of each place
// in place order. How the layout fills a place's other lists is the eye's PlaceLayout:
// with that vertex again, or with vertices of their own that follow the base contour
// (RunSceneTest::placeVertices tells which). The layout stream is written from the
// places by tests/support/LayoutStreamWriter.h.
#include <gxplatform/SceneGeometry.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "host/NodeAttributeTree.h"
#include "host/ValueFactory.h"
#include "nodes/blinkShaper/MyNode.h"
#include "nodes/blinkShaper/layout/ContourPlaces.h"
#include "nodes/blinkShaper/shell/BlinkShaperAttributes.h"
#include "nodes/blinkShaper/shell/BlinkShaperKeys.h"
#include "runtime/GxValues.h"
#include "tests/support/LayoutStreamWriter.h"
#include "tests/support/SceneFixture.h"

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

// Per contour source, how much further out than the eye's cvDistance (in radii) a lid's
// places lie, so that the keys of one place stand at different distances from the centre.
struct LidDepths {
    double base = 0.0;
    double open = 0.0;
    double openBase = 0.0;
    double overOpen = 0.0;
    double closeOuter = 0.0;
    double openOuter = 0.0;
    double overOpenOuter = 0.0;
};

// How the layout gives vertices to the lists of a contour place.
enum class PlaceLayout {
    kOneVertex,  // every list names the inner-line vertex; no centre group
    kOwnLists,   // an outer-line vertex, a centre group of one and a between group of three of its own
};

struct EyeSpec {
    int columns = 2;
    PlaceLayout layout = PlaceLayout::kOneVertex;
    Imath::V3d center{0.0, 0.0, 0.0};
    double radius = 1.0;
    bool movableCurves = false;
    double overDirectionOffset = 0.0;
    LidOffsets upper;
    LidOffsets lower;
    double overOpenShiftV = 0.0;  // moves the over-open lid keys along v
    double cvDistance = 1.25;     // CVs and base points lie this many radii from the centre ...
    LidDepths upperDepth;         // ... plus these, per lid and source
    LidDepths lowerDepth;
    LidDepths cornerDepth;
    double upperMountSize = 0.5;
    double lowerMountSize = 0.25;
};

// A lid's value for `source`, from LidOffsets or LidDepths.
template <class Lid>
double sourceValue(const Lid& lid, Source source) {
    const double values[kSourceCount] = {lid.open, lid.openOuter,  lid.overOpen, lid.overOpenOuter,
                                         lid.base, lid.closeOuter, lid.openBase};
    return values[source];
}

// How many radii from the centre place i of `source` lies.
inline double placeDistance(const EyeSpec& eye, Source source, int place) {
    using blinkShaper::ContourPart;
    const ContourPart part = blinkShaper::placeOwner(eye.columns, place).part;
    const LidDepths& depths = part == ContourPart::upperColumn   ? eye.upperDepth
                              : part == ContourPart::lowerColumn ? eye.lowerDepth
                                                                 : eye.cornerDepth;
    return eye.cvDistance + sourceValue(depths, source);
}

// The sphere parameters that contour place i takes from `source`.
inline Imath::V2d placeUV(const EyeSpec& eye, Source source, int place) {
    const int n = eye.columns;
    const double shift = source == kOverOpen ? eye.overOpenShiftV : 0.0;
    const double middle = (n - 1) / 2.0;
    const blinkShaper::PlaceOwner owner = blinkShaper::placeOwner(n, place);
    using blinkShaper::ContourPart;
    if (owner.part == ContourPart::outerCorner)
        return Imath::V2d(1.0 + 0.02 * source, 2.0 + 0.1 * (n - 1 - middle) + 0.15);
    if (owner.part == ContourPart::innerCorner) return Imath::V2d(1.0 - 0.02 * source, 2.0 - 0.1 * middle - 0.15);
    const bool upper = owner.part == ContourPart::upperColumn;
    const double v = 2.0 + 0.1 * (owner.column - middle) + shift;
    return Imath::V2d(upper ? 1.0 + sourceValue(eye.upper, source) : 1.0 - sourceValue(eye.lower, source), v);
}

// The world position of place i of `source`: on the ray through its sphere point.
inline Imath::V3d placePoint(const EyeSpec& eye, Source source, int place) {
    const Imath::V2d uv = placeUV(eye, source, place);
    return eye.center + spherePoint(uv.x, uv.y) * (eye.radius * placeDistance(eye, source, place));
}

// The vertices that the layout gives the lists of one contour place.
using layoutWriter::PlaceVertices;

// The world position at `distance` radii from the centre towards the sphere point at uv.
inline Imath::V3d onRay(const EyeSpec& eye, const Imath::V2d& uv, double distance) {
    return eye.center + spherePoint(uv.x, uv.y).normalized() * (eye.radius * distance);
}

// The rest positions of a place's own lists (PlaceLayout::kOwnLists), inside the rest
// lid: the outer vertex between the closed and the open outer line, the between group
// on the way out to it from the lid line (the base points).
struct OwnListPoints {
    Imath::V3d outer;       // at the CVs' distance, midway in uv between the closed and open outer CV
    Imath::V3d centre;      // 0.8 of the CVs' distance, beside the inner vertex's ray (v + 0.05)
    Imath::V3d between[3];  // at the CVs' distance, 1/4, 2/4 and 3/4 of the uv way out
};

inline OwnListPoints ownListPoints(const EyeSpec& eye, int place) {
    const Imath::V2d base = placeUV(eye, kBase, place);
    const Imath::V2d outer = (placeUV(eye, kCloseOuter, place) + placeUV(eye, kOpenOuter, place)) * 0.5;
    OwnListPoints points;
    points.outer = onRay(eye, outer, eye.cvDistance);
    points.centre = onRay(eye, base + Imath::V2d(0.0, 0.05), 0.8 * eye.cvDistance);
    for (int j = 0; j < 3; ++j) points.between[j] = onRay(eye, base + (outer - base) * ((j + 1) / 4.0), eye.cvDistance);
    return points;
}

template <class T>
std::shared_ptr<T> put(AttributeMap& map, const std::string& key) {
    auto value = std::make_shared<T>();
    map[key] = value;
    return value;
}

// Sets the scalar value of the entry `key` of `map`, which must hold a T.
template <class T, class V>
void set(AttributeMap& map, const std::string& key, const V& value) {
    std::dynamic_pointer_cast<T>(map.at(key))->value = value;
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
    // The node's attributes and value map as the host makes them from its declarations,
    // every value at its declared default; no eye yet.
    void SetUp() override {
        SceneTest::SetUp();
        node.thisMObject = gxplatform::createNode("blinkShaper1", "blinkShaper");
        node.declareAttributes(declarations_);
        gxhost::declareAttributeTree(node.thisMObject, declarations_);
        values = gxhost::buildAttributeMap(declarations_, gxhost::HostFlags());
        eyesData_ = std::dynamic_pointer_cast<GxCompound>(values[blinkShaper::key::kEyesData]);
    }

    // Adds eye `eyes().size()`: its places' vertices to the record, its element map (the
    // declared defaults, with what the EyeSpec sets), its curves and sphere (under transforms
    // at its centre) connected to its plugs. startLine holds 99, a value no run writes.
    int addEye(const EyeSpec& eye) {
        const int index = static_cast<int>(eyes().size());
        places_.push_back(addPlaceVertices(eye));
        AttributeMap& map = eyes().emplace_back(gxhost::buildElementMap(eyesDeclaration()));
        namespace key = blinkShaper::key;
        set<GxBoolean>(map, key::kEyeEnvelope, true);
        set<GxVector>(map, key::kCenterEye, eye.center);
        set<GxDouble>(map, key::kUpperMountSize, eye.upperMountSize);
        set<GxDouble>(map, key::kLowerMountSize, eye.lowerMountSize);
        std::dynamic_pointer_cast<GxInt>(map.at(key::kVertices))->values =
            layoutWriter::writeLayout(layoutWriter::layoutOfPlaces(eye.columns, places_.back()));
        set<GxDouble>(map, key::kOverDirectionOffset, eye.overDirectionOffset);
        set<GxBoolean>(map, key::kMovableCurves, eye.movableCurves);
        set<GxDouble>(map, key::kStartLine, 99.0);
        const std::string prefix = "eye" + std::to_string(index);
        Imath::M44d atCenter;
        atCenter.setTranslation(eye.center);
        const MObject parent = gxplatform::createTransform(prefix + "Transform", atCenter);
        const MObject sphere = gxplatform::createSphere(prefix + "SphereShape", eye.radius, parent);
        set<GxNurbsSurface>(map, key::kNurbsSphere, sphere);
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
        for (int place = 0; place < blinkShaper::contourPlaceCount(eye.columns); ++place)
            curve.cvs.push_back(placePoint(eye, source, place) - eye.center);
        for (int extra = 0; extra < extraCvs; ++extra) curve.cvs.push_back(curve.cvs.back());
        const std::string name = "eye" + std::to_string(index) + "_" + kCurveNames[source];
        const MObject shape = gxplatform::createCurve(name, curve, parent);
        connect(shape, index, kCurveNames[source]);
        return shape;
    }

    // The vertices of contour place `place` of eye `index`.
    const PlaceVertices& placeVertices(int index, int place) const {
        return places_[static_cast<std::size_t>(index)][static_cast<std::size_t>(place)];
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
    // Appends the eye's rest points to the record: first its base contour, one inner-line
    // vertex per place, then (kOwnLists) each place's outer, centre and between vertices.
    std::vector<PlaceVertices> addPlaceVertices(const EyeSpec& eye) {
        const auto append = [this](const Imath::V3d& point) {
            record.points.push_back(point);
            return static_cast<int>(record.points.size() - 1);
        };
        std::vector<PlaceVertices> places(static_cast<std::size_t>(blinkShaper::contourPlaceCount(eye.columns)));
        for (std::size_t place = 0; place < places.size(); ++place) {
            const int inner = append(placePoint(eye, kBase, static_cast<int>(place)));
            places[place] = PlaceVertices{inner, inner, {}, {inner}};
        }
        if (eye.layout == PlaceLayout::kOneVertex) return places;
        for (std::size_t place = 0; place < places.size(); ++place) {
            const OwnListPoints points = ownListPoints(eye, static_cast<int>(place));
            places[place].outer = append(points.outer);
            places[place].centre = {append(points.centre)};
            places[place].between.clear();
            for (const Imath::V3d& point : points.between) places[place].between.push_back(append(point));
        }
        return places;
    }

    const AttributeDecl& eyesDeclaration() const {
        return *std::find_if(declarations_.begin(), declarations_.end(),
                             [](const AttributeDecl& d) { return d.key == blinkShaper::key::kEyesData; });
    }

    std::vector<AttributeDecl> declarations_;
    std::shared_ptr<GxCompound> eyesData_;
    std::vector<std::vector<PlaceVertices>> places_;  // per eye, per contour place
};

}  // namespace runScene
