// Whole rigs through run, every vertex checked. Two eyes whose every contour place has
// vertices of its own (inner-line and outer-line vertex, a centre group, a between group
// of three), corners with their own groups, and a soft region hanging from an upper
// lid vertex. Each pose row says, worked out by hand from the drives, where the lids,
// the outer lines and the corners stand on their keys; every vertex is then compared
// with where the geometry puts it:
//   - a lid or outer-line point on the ray of its key, at the CVs' distance;
//   - the centre group turned about the eye centre with its inner vertex;
//   - the between group from its first vertex (with the centre group) to the outer
//     vertex, on the chord and bulged out by its mount size at chain blend 0, carried
//     with the chord at blend 1;
//   - each corner mixed 0.375 : 0.3125 : 0.3125 with its neighbour columns (column 0
//     for the inner corner, column N - 1 for the outer one), its between group carried
//     with its inner -> outer segment, its centre group with its inner vertex -> eye
//     centre segment, each vertex blended by its weight;
//   - the soft region carried with its anchors and blended by weight;
//   - every other vertex where it was.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "nodes/blinkShaper/layout/ContourPlaces.h"
#include "tests/blinkShaper/DeformRunScene.h"

namespace {

namespace key = blinkShaper::key;
namespace name = blinkShaper::name;
using runScene::EyeSpec;
using runScene::placeUV;
using runScene::PlaceVertices;
using runScene::Source;

// Both eyes keep the fixture's lid offsets (in u from the equator): base points at 0.1,
// so the closed keys lie on the equator; open keys at 0.5 and over-open keys at 0.7,
// their outer lines 0.1 further out; the closed outer line at 0.2. The middle columns'
// travels are alike, so startLine is 0, and both lids reach their over-open keys at
// drive 1 + (0.7 - 0.5) / 0.5 = 1.4.
EyeSpec firstEye() {
    EyeSpec eye;
    eye.columns = 3;
    eye.layout = runScene::PlaceLayout::kOwnLists;
    return eye;
}

EyeSpec secondEye() {
    EyeSpec eye;
    eye.columns = 4;
    eye.center = Imath::V3d(3.0, 0.5, -1.0);
    eye.radius = 2.0;
    eye.layout = runScene::PlaceLayout::kOwnLists;
    return eye;
}

const EyeSpec kEyes[] = {firstEye(), secondEye()};

// Where a pose puts the points on their key paths. A lid position p >= 0 lies on the
// upper column's keys, p <= 0 on the lower column's, |p| being 0 at the closed key, 1 at
// the open key and 2 at the over-open key, straight in uv between them. Outer lines and
// corners lie on their own keys the same way, from 0 (closed) to 2 (over-open).
struct Pose {
    const char* name;
    double closeEye;
    double closeLine;
    double driveHeight;  // of every upper CV; the lower CVs at minus it
    double outer;        // upperOuter and lowerOuter
    double upperLid;
    double lowerLid;
    double outerLine;
    double corner;
};

const Pose kPoses[] = {
    {"open", 0.0, 0.0, 1.0, 1.0, 1.0, -1.0, 1.0, 1.0},
    // Drives +-0.5: halfway from the closed to the open key.
    {"half_closed", 0.5, 0.0, 1.0, 1.0, 0.5, -0.5, 1.0, 0.5},
    // Both drives at the meeting height 0, the start line: the closed key.
    {"closed_on_the_middle_line", 1.0, 0.0, 1.0, 1.0, 0.0, 0.0, 1.0, 0.0},
    {"closed_with_the_outer_lines_closed", 1.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0},
    // Meeting height 0.75 x 1 + 0.25 x -1 = 0.5: both lids halfway up the upper keys; the
    // corner takes the mean of the upper 0.5 and the lower lid's 0 (it is on the upper
    // side).
    {"closed_above_the_middle_line", 1.0, 0.5, 1.0, 1.0, 0.5, 0.5, 1.0, 0.25},
    {"over_open", 0.0, 0.0, 1.4, 2.0, 2.0, -2.0, 2.0, 2.0},
};

void PrintTo(const Pose& pose, std::ostream* out) { *out << pose.name; }

constexpr double kTolerance = 2e-6;

// A segment from `start` to `end`.
struct Segment {
    Imath::V3d start;
    Imath::V3d end;
};

// Where the similarity that carries `rest` onto `now` takes `p`: the rest direction a
// turns onto the new one b about the axis n perpendicular to both, so the frame
// (a, n, n x a) goes to (b, n, n x b); lengths scale by the ratio of the segments.
Imath::V3d carried(const Imath::V3d& p, const Segment& rest, const Segment& now) {
    const Imath::V3d e = rest.end - rest.start;
    const Imath::V3d h = now.end - now.start;
    const Imath::V3d a = e / e.length();
    const Imath::V3d b = h / h.length();
    Imath::V3d n = a.cross(b);
    if (n.length() < 1e-300) n = a.cross(std::abs(a.x) < 0.9 ? Imath::V3d(1, 0, 0) : Imath::V3d(0, 1, 0));
    n /= n.length();
    const Imath::V3d x = p - rest.start;
    const double scale = h.length() / e.length();
    return now.start + (b * x.dot(a) + n * x.dot(n) + n.cross(b) * x.dot(n.cross(a))) * scale;
}

// The uv at position t on the keys {closed, open, over-open}.
Imath::V2d alongKeys(const Imath::V2d (&keys)[3], double t) {
    if (t <= 1.0) return keys[0] + (keys[1] - keys[0]) * t;
    return keys[1] + (keys[2] - keys[1]) * (t - 1.0);
}

class DeformWholeRig : public deformScene::DeformSceneTest, public ::testing::WithParamInterface<Pose> {
protected:
    void SetUp() override {
        DeformSceneTest::SetUp();
        for (const EyeSpec& eye : kEyes) addDrivenEye(eye);
        addSoftRegion();
        // Weights below 1 where they count: the bulge of a between vertex, a corner group
        // vertex blended part way, soft-region vertices.
        const int middleUpper = blinkShaper::upperPlace(kEyes[0].columns, 1);
        weights[between(0, middleUpper, 1)] = 0.5f;
        weights[between(0, middleUpper, 2)] = 0.0f;
        weights[between(1, blinkShaper::innerCornerPlace(kEyes[1].columns), 1)] = 0.5f;
        weights[placeVertices(0, blinkShaper::outerCornerPlace(kEyes[0].columns)).centre[0]] = 0.25f;
    }

    // Anchor A is eye 0's upper column 1 inner vertex, anchor B a vertex above the eye
    // that nothing else moves; the group has weights 1, 0.5 and 0.
    void addSoftRegion() {
        softAnchorA = placeVertices(0, blinkShaper::upperPlace(kEyes[0].columns, 1)).inner;
        softAnchorB = addPoint(Imath::V3d(0.0, 1.6, 0.9));
        softGroup = {addPoint(Imath::V3d(0.3, 1.45, 1.1)), addPoint(Imath::V3d(-0.3, 1.5, 1.0)),
                     addPoint(Imath::V3d(0.0, 1.7, 0.7))};
        weights[softGroup[1]] = 0.5f;
        weights[softGroup[2]] = 0.0f;
        std::dynamic_pointer_cast<GxInt>(values[key::kSoftRegion])->values = {softAnchorA,  softAnchorB,  3,
                                                                              softGroup[0], softGroup[1], softGroup[2]};
    }

    int addPoint(const Imath::V3d& point) {
        record.points.push_back(point);
        return static_cast<int>(record.points.size() - 1);
    }
    int between(int eye, int place, int j) const { return placeVertices(eye, place).between[j]; }

    void setPose(const Pose& pose) {
        for (int e = 0; e < 2; ++e) {
            const std::size_t columns = static_cast<std::size_t>(kEyes[e].columns);
            connectDriveCurve(e, name::kUpperCurve, std::vector<double>(columns, pose.driveHeight));
            connectDriveCurve(e, name::kLowerCurve, std::vector<double>(columns, -pose.driveHeight));
            eyeValue<GxDouble>(e, key::kCloseEye)->value = pose.closeEye;
            eyeValue<GxDouble>(e, key::kCloseLine)->value = pose.closeLine;
            eyeValue<GxDouble>(e, key::kUpperOuter)->value = pose.outer;
            eyeValue<GxDouble>(e, key::kLowerOuter)->value = pose.outer;
        }
    }

    // What the test expects of every vertex, with a name for each.
    struct Expected {
        std::vector<Imath::V3d> points;
        std::vector<std::string> names;

        void set(int vertex, const Imath::V3d& point, const std::string& name) {
            points[static_cast<std::size_t>(vertex)] = point;
            names[static_cast<std::size_t>(vertex)] = name;
        }
        const Imath::V3d& at(int vertex) const { return points[static_cast<std::size_t>(vertex)]; }
    };

    // The rest positions (the record's points before the run; its matrix is the identity).
    const Imath::V3d& rest(int vertex) const { return restPoints[static_cast<std::size_t>(vertex)]; }

    Expected expectedPose(const Pose& pose) {
        Expected expected{restPoints, std::vector<std::string>(restPoints.size(), "unmoved vertex")};
        for (int e = 0; e < 2; ++e) {
            for (int k = 0; k < kEyes[e].columns; ++k) {
                expectColumn(expected, e, k, true, pose);
                expectColumn(expected, e, k, false, pose);
            }
            expectCorner(expected, e, true, pose);
            expectCorner(expected, e, false, pose);
        }
        expectSoftRegion(expected);
        return expected;
    }

    // The sphere point at uv pushed out to the CVs' distance, where every key lies.
    static Imath::V3d keyPoint(const EyeSpec& eye, const Imath::V2d& uv) {
        return runScene::onRay(eye, uv, eye.cvDistance);
    }
    // The closed key of column k: midway in uv between its two base points.
    static Imath::V2d closedUV(const EyeSpec& eye, int k) {
        const int n = eye.columns;
        return (placeUV(eye, runScene::kBase, blinkShaper::upperPlace(n, k)) +
                placeUV(eye, runScene::kBase, blinkShaper::lowerPlace(n, k))) *
               0.5;
    }
    static void keysOf(const EyeSpec& eye, int place, const Source (&sources)[3], Imath::V2d (&keys)[3]) {
        for (int i = 0; i < 3; ++i) keys[i] = placeUV(eye, sources[i], place);
    }

    void expectColumn(Expected& expected, int e, int k, bool upperLid, const Pose& pose) {
        const EyeSpec& eye = kEyes[e];
        const int n = eye.columns;
        const int place = upperLid ? blinkShaper::upperPlace(n, k) : blinkShaper::lowerPlace(n, k);
        const PlaceVertices& v = placeVertices(e, place);
        const std::string label =
            "eye " + std::to_string(e) + (upperLid ? " upper" : " lower") + " column " + std::to_string(k);
        const Imath::V3d& centre = eye.center;

        // The lid point on the keys of the column its position names.
        const double position = upperLid ? pose.upperLid : pose.lowerLid;
        const int pathPlace = position > 0.0 ? blinkShaper::upperPlace(n, k) : blinkShaper::lowerPlace(n, k);
        Imath::V2d lidKeys[3];
        keysOf(eye, pathPlace, {runScene::kBase, runScene::kOpen, runScene::kOverOpen}, lidKeys);
        lidKeys[0] = closedUV(eye, k);
        const Imath::V2d lidUV = alongKeys(lidKeys, std::abs(position));
        Imath::V2d outerKeys[3];
        keysOf(eye, place, {runScene::kCloseOuter, runScene::kOpenOuter, runScene::kOverOpenOuter}, outerKeys);
        const Imath::V2d outerUV = alongKeys(outerKeys, pose.outerLine);
        const Imath::V3d inner = keyPoint(eye, lidUV);
        const Imath::V3d outer = keyPoint(eye, outerUV);
        expected.set(v.inner, inner, label + " inner");
        expected.set(v.outer, outer, label + " outer");

        // The centre group and the first between vertex turn about the eye centre.
        const Segment centreRest{centre, rest(v.inner)};
        const Segment centreNow{centre, inner};
        for (int vertex : v.centre)
            expected.set(vertex, carried(rest(vertex), centreRest, centreNow), label + " centre");
        const Imath::V3d first = carried(rest(v.between[0]), centreRest, centreNow);
        expected.set(v.between[0], first, label + " between 0");

        // Chain blend: 0 while the lid and outer points are as far apart in uv as at the
        // open keys, 1 from as far apart as the closed key and the open outer key.
        const Imath::V2d openUV = placeUV(eye, runScene::kOpen, place);
        const Imath::V2d openOuterUV = placeUV(eye, runScene::kOpenOuter, place);
        const double openGap = (openOuterUV - openUV).length();
        const double blend = std::clamp(
            ((lidUV - outerUV).length() - openGap) / ((closedUV(eye, k) - openOuterUV).length() - openGap), 0.0, 1.0);

        // The rest path from the first between vertex to the outer vertex.
        std::vector<double> along{0.0};
        for (std::size_t j = 1; j < v.between.size(); ++j)
            along.push_back(along.back() + (rest(v.between[j]) - rest(v.between[j - 1])).length());
        const double chain = along.back() + (rest(v.outer) - rest(v.between.back())).length();
        const double mountSize = eyeValue<GxDouble>(e, upperLid ? key::kUpperMountSize : key::kLowerMountSize)->value;
        const Segment chainRest{rest(v.between[0]), rest(v.outer)};
        const Segment chainNow{first, outer};
        for (std::size_t j = 1; j < v.between.size(); ++j) {
            const int vertex = v.between[j];
            const Imath::V3d onChord = first + (outer - first) * (along[j] / chain) - centre;
            const double bulge = static_cast<double>(weights[static_cast<std::size_t>(vertex)]) * mountSize * 0.01;
            const Imath::V3d straight = onChord.normalized() * (onChord.length() + bulge);
            const Imath::V3d rigid =
                (carried(rest(vertex), chainRest, chainNow) - centre).normalized() * (rest(vertex) - centre).length();
            expected.set(vertex, centre + straight * (1.0 - blend) + rigid * blend,
                         label + " between " + std::to_string(j));
        }
    }

    void expectCorner(Expected& expected, int e, bool innerCorner, const Pose& pose) const {
        const EyeSpec& eye = kEyes[e];
        const int n = eye.columns;
        const int place = innerCorner ? blinkShaper::innerCornerPlace(n) : blinkShaper::outerCornerPlace(n);
        const int neighbour = innerCorner ? 0 : n - 1;
        const PlaceVertices& v = placeVertices(e, place);
        const PlaceVertices& upper = placeVertices(e, blinkShaper::upperPlace(n, neighbour));
        const PlaceVertices& lower = placeVertices(e, blinkShaper::lowerPlace(n, neighbour));
        const std::string label = "eye " + std::to_string(e) + (innerCorner ? " inner corner" : " outer corner");

        Imath::V2d innerKeys[3];
        keysOf(eye, place, {runScene::kBase, runScene::kOpen, runScene::kOverOpen}, innerKeys);
        Imath::V2d outerKeys[3];
        keysOf(eye, place, {runScene::kCloseOuter, runScene::kOpenOuter, runScene::kOverOpenOuter}, outerKeys);
        const Imath::V3d innerTarget = keyPoint(eye, alongKeys(innerKeys, pose.corner)) * 0.375 +
                                       (expected.at(upper.inner) + expected.at(lower.inner)) * 0.3125;
        const Imath::V3d outerTarget = keyPoint(eye, alongKeys(outerKeys, pose.corner)) * 0.375 +
                                       (expected.at(upper.outer) + expected.at(lower.outer)) * 0.3125;
        const auto blended = [&](int vertex, const Imath::V3d& target) {
            const double w = weights[static_cast<std::size_t>(vertex)];
            return rest(vertex) * (1.0 - w) + target * w;
        };
        expected.set(v.inner, blended(v.inner, innerTarget), label + " inner");
        expected.set(v.outer, blended(v.outer, outerTarget), label + " outer");
        const Segment betweenRest{rest(v.inner), rest(v.outer)};
        const Segment betweenNow{innerTarget, outerTarget};
        for (int vertex : v.between)
            expected.set(vertex, blended(vertex, carried(rest(vertex), betweenRest, betweenNow)), label + " between");
        const Segment centreRest{rest(v.inner), eye.center};
        const Segment centreNow{innerTarget, eye.center};
        for (int vertex : v.centre)
            expected.set(vertex, blended(vertex, carried(rest(vertex), centreRest, centreNow)), label + " centre");
    }

    void expectSoftRegion(Expected& expected) const {
        const Segment anchorsRest{rest(softAnchorB), rest(softAnchorA)};
        const Segment anchorsNow{expected.at(softAnchorB), expected.at(softAnchorA)};
        for (int vertex : softGroup) {
            const double w = weights[static_cast<std::size_t>(vertex)];
            const Imath::V3d target = carried(rest(vertex), anchorsRest, anchorsNow);
            expected.set(vertex, rest(vertex) * (1.0 - w) + target * w, "soft region");
        }
    }

    std::vector<Imath::V3d> restPoints;
    int softAnchorA = -1;
    int softAnchorB = -1;
    std::vector<int> softGroup;
};

TEST_P(DeformWholeRig, EveryVertexLandsWhereTheGeometryPutsIt) {
    const Pose& pose = GetParam();
    setPose(pose);
    restPoints = record.points;
    ASSERT_EQ(run(), kSuccess) << (errors().empty() ? "" : errors().front());
    const Expected expected = expectedPose(pose);
    ASSERT_EQ(record.points.size(), expected.points.size());
    for (std::size_t v = 0; v < expected.points.size(); ++v) {
        EXPECT_LT((record.points[v] - expected.points[v]).length(), kTolerance)
            << expected.names[v] << " (vertex " << v << "): " << record.points[v] << ", expected "
            << expected.points[v];
    }
    // A closed eye brings the two lids of every column together exactly.
    if (pose.closeEye == 1.0) {
        for (int e = 0; e < 2; ++e)
            for (int k = 0; k < kEyes[e].columns; ++k) {
                const int n = kEyes[e].columns;
                EXPECT_EQ(record.points[placeVertices(e, blinkShaper::upperPlace(n, k)).inner],
                          record.points[placeVertices(e, blinkShaper::lowerPlace(n, k)).inner])
                    << "eye " << e << " column " << k;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Poses, DeformWholeRig, ::testing::ValuesIn(kPoses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
