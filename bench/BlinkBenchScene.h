#pragma once
// An eyelid node in a scene of its own, for timing run: one eye on a unit eyeball at the
// origin with N columns per lid, its six lid curves, two drive curves, a vertex layout, one
// soft region, and a base mesh of any size whose first vertices are the rig's.
//
// The rig is a set of rings around the eye opening, 2N + 2 samples each in the order the
// node walks its contour (sample i at contour place i, ContourPlaces.h): the inner lip
// (centre groups), the lid edge (inner line), four between rings and the fold (outer
// line). The rest of the mesh lies behind the eye, out of the rig's reach; the soft region
// moves a few of those points. closeEye is 0.5, so every column is evaluated between its
// keys and every between group is laid out and bulged.
#include <ImathMatrix.h>
#include <ImathVec.h>
#include <gxplatform/MessageLog.h>
#include <gxplatform/Scene.h>
#include <gxplatform/SceneAttributes.h>
#include <gxplatform/SceneGeometry.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/NodeAttributeTree.h"
#include "host/ValueFactory.h"
#include "nodes/blinkShaper/EyelidThresholds.h"
#include "nodes/blinkShaper/MyNode.h"
#include "nodes/blinkShaper/layout/ContourPlaces.h"
#include "nodes/blinkShaper/shell/BlinkShaperKeys.h"
#include "runtime/GxValues.h"
#include "tests/support/LayoutStreamWriter.h"

struct BlinkBenchSettings {
    int vertexCount = 1000;  // the base mesh; raised to the rig's own vertices when smaller
    int columns = 16;        // N, per lid
    bool caching = true;     // "CACHE_ATTRIBUTES"
};

class BlinkBenchScene {
public:
    // Rings of the rig: lip, edge, four between rings, fold.
    static constexpr int kRings = 7;
    static constexpr int kSoftRegionSize = 64;

    explicit BlinkBenchScene(const BlinkBenchSettings& settings)
        : columns_(settings.columns), samples_(blinkShaper::contourPlaceCount(settings.columns)) {
        gxplatform::resetScene();
        gxplatform::clearMessageLog();
        gxplatform::setMessageEcho(false);
        node.thisMObject = gxplatform::createNode("blinkShaper1", "blinkShaper");
        std::vector<AttributeDecl> declarations;
        node.declareAttributes(declarations);
        gxhost::declareAttributeTree(node.thisMObject, declarations);
        gxhost::HostFlags flags;
        flags.cacheAttributes = settings.caching;
        values = gxhost::buildAttributeMap(declarations, flags);
        buildMesh(std::max(settings.vertexCount, lidVertexCount() + kSoftRegionSize));
        buildEye(declarations);
    }

    BlinkBenchScene(const BlinkBenchScene&) = delete;
    BlinkBenchScene& operator=(const BlinkBenchScene&) = delete;

    ~BlinkBenchScene() {
        gxplatform::resetScene();
        gxplatform::clearMessageLog();
    }

    GxStatus run() { return node.run(values, record); }

    // The vertices the lids move: every ring sample of the rig.
    int lidVertexCount() const { return kRings * samples_; }

    MyNode node;
    AttributeMap values;
    DeformAttributes record;

private:
    static constexpr double kPi = 3.14159265358979323846;
    static constexpr double kCornerAzimuth = 0.75;
    static constexpr double kUpperOpening = 0.45;
    static constexpr double kLowerOpening = 0.35;
    static constexpr int kEdge = 1;
    static constexpr int kFold = kRings - 1;

    int vertex(int ring, int sample) const { return ring * samples_ + sample; }

    static double ringDistance(int ring) { return ring == 0 ? 1.01 : 1.03 + 0.04 * (ring - kEdge) / (kFold - kEdge); }

    // (azimuth, elevation) of a ring sample; `opening` stretches the lid edge's elevation.
    Imath::V2d ringAngles(int ring, int sample, double opening = 1.0) const {
        const double grow = std::max(ring - kEdge, 0) - (ring == 0 ? 0.5 : 0.0);
        const double alpha = 2.0 * kPi * sample / samples_;
        const double lid = std::sin(alpha) >= 0.0 ? kUpperOpening : kLowerOpening;
        return Imath::V2d((kCornerAzimuth + 0.055 * grow) * std::cos(alpha),
                          (lid * opening + 0.05 * grow) * std::sin(alpha));
    }

    static Imath::V3d onEye(const Imath::V2d& angles, double distance) {
        return Imath::V3d(std::cos(angles.y) * std::sin(angles.x), std::sin(angles.y),
                          std::cos(angles.y) * std::cos(angles.x)) *
               distance;
    }

    Imath::V3d ringPoint(int ring, int sample, double opening = 1.0) const {
        return onEye(ringAngles(ring, sample, opening), ringDistance(ring));
    }

    // The fold of the closed lid: it follows the lid edge most of the way to the closed line.
    Imath::V3d closedFoldPoint(int sample) const {
        const double alpha = 2.0 * kPi * sample / samples_;
        const double closed = 0.5 * (kUpperOpening - kLowerOpening) * std::abs(std::sin(alpha));
        Imath::V2d angles = ringAngles(kFold, sample);
        angles.y -= 0.7 * (ringAngles(kEdge, sample).y - closed);
        return onEye(angles, ringDistance(kFold));
    }

    // The rig's rings first, then the rest of the mesh on a sheet behind the eye.
    void buildMesh(int count) {
        std::vector<Imath::V3d> points;
        points.reserve(static_cast<std::size_t>(count));
        for (int ring = 0; ring < kRings; ++ring)
            for (int sample = 0; sample < samples_; ++sample) points.push_back(ringPoint(ring, sample));
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
        for (int k = 0; static_cast<int>(points.size()) < count; ++k)
            points.push_back(Imath::V3d(4.0 * (k % side) / side - 2.0, 4.0 * (k / side) / side - 2.0, -3.0));
        mesh_ = gxplatform::createMesh("headShape", points);
        record.enabled = true;
        record.points = points;
        weights_.assign(points.size(), 1.0f);
        record.weights = weights_.data();
        value<GxMesh>(values, blinkShaper::key::kMeshBase)->value = mesh_;
        value<GxInt>(values, blinkShaper::key::kSoftRegion)->values = softRegionStream();
    }

    void buildEye(const std::vector<AttributeDecl>& declarations) {
        const auto compound = std::find_if(declarations.begin(), declarations.end(),
                                           [](const AttributeDecl& d) { return d.key == blinkShaper::key::kEyesData; });
        AttributeMap& eye = value<GxCompound>(values, blinkShaper::key::kEyesData)
                                ->values.emplace_back(gxhost::buildElementMap(*compound));
        namespace key = blinkShaper::key;
        value<GxBoolean>(eye, key::kEyeEnvelope)->value = true;
        value<GxDouble>(eye, key::kUpperMountSize)->value = 4.0;
        value<GxDouble>(eye, key::kLowerMountSize)->value = 3.0;
        value<GxDouble>(eye, key::kCloseEye)->value = 0.5;
        value<GxInt>(eye, key::kVertices)->values = layoutStream();
        const MObject sphere = gxplatform::createSphere("eyeSphereShape", 1.0);
        value<GxNurbsSurface>(eye, key::kNurbsSphere)->value = sphere;
        connect(sphere, blinkShaper::name::kNurbsSphere);
        buildLidCurves();
        std::vector<Imath::V3d> upper, lower;
        for (int k = 0; k < columns_; ++k) {
            upper.push_back(Imath::V3d(k, 1.0, 2.0));
            lower.push_back(Imath::V3d(k, -1.0, 2.0));
        }
        connectCurve(upper, blinkShaper::name::kUpperCurve);
        connectCurve(lower, blinkShaper::name::kLowerCurve);
    }

    void buildLidCurves() {
        std::vector<Imath::V3d> open, openOuter, overOpen, overOpenOuter, closeOuter;
        for (int s = 0; s < samples_; ++s) {
            open.push_back(ringPoint(kEdge, s));
            openOuter.push_back(ringPoint(kFold, s));
            overOpen.push_back(ringPoint(kEdge, s, 1.35));
            overOpenOuter.push_back(ringPoint(kFold, s, 1.15));
            closeOuter.push_back(closedFoldPoint(s));
        }
        connectCurve(open, blinkShaper::name::kOpenEyeCurve);
        connectCurve(openOuter, blinkShaper::name::kOpenOuterCurve);
        connectCurve(overOpen, blinkShaper::name::kOverOpenEyeCurve);
        connectCurve(overOpenOuter, blinkShaper::name::kOverOpenOuterCurve);
        connectCurve(closeOuter, blinkShaper::name::kCloseOuterCurve);
    }

    void connectCurve(const std::vector<Imath::V3d>& cvs, const char* attribute) {
        gxplatform::CurveSpec curve;
        curve.cvs = cvs;
        connect(gxplatform::createCurve(std::string(attribute) + "Shape", curve), attribute);
    }

    void connect(const MObject& shape, const char* attribute) {
        gxplatform::connect(gxplatform::plug(shape, "worldSpace[0]"),
                            gxplatform::plug(node.thisMObject, std::string("eyesData[0].") + attribute));
    }

    // The eye's vertices stream: per lid column and per corner its edge and fold vertex,
    // its between group (rings 2 to 5) and its centre group (the lip).
    std::vector<std::int32_t> layoutStream() const {
        std::vector<layoutWriter::PlaceVertices> places;
        for (int sample = 0; sample < samples_; ++sample) {
            layoutWriter::PlaceVertices& place = places.emplace_back();
            place.inner = vertex(kEdge, sample);
            place.outer = vertex(kFold, sample);
            place.centre = {vertex(0, sample)};
            for (int ring = kEdge + 1; ring < kFold; ++ring) place.between.push_back(vertex(ring, sample));
        }
        return layoutWriter::writeLayout(layoutWriter::layoutOfPlaces(columns_, places));
    }

    // The fold above the middle of the upper lid pulls a patch of the sheet behind the eye.
    std::vector<std::int32_t> softRegionStream() const {
        const int middle = blinkShaper::upperPlace(columns_, blinkShaper::middleColumn(columns_));
        std::vector<std::int32_t> stream = {vertex(kFold, middle), vertex(kEdge, 0), kSoftRegionSize};
        for (int k = 0; k < kSoftRegionSize; ++k) stream.push_back(lidVertexCount() + k);
        return stream;
    }

    template <class T>
    static std::shared_ptr<T> value(AttributeMap& map, const std::string& key) {
        return std::static_pointer_cast<T>(map.at(key));
    }

    int columns_;
    int samples_;
    MObject mesh_;
    std::vector<float> weights_;
};
