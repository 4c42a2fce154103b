// Whole rigs through run, every vertex checked. Two eyes whose every contour place has
// vertices of its own (inner-line and outer-line vertex, a centre group, a between group
// of three), corners with their own groups, and two soft regions, each hanging from a lid
// vertex of its own eye. Nothing the stages could mix up is alike: every column has drive
// heights of its own and the lower heights are no mirror of the upper ones, the two lids
// take different outer inputs, the second eye's lids travel unlike distances (so its
// start line is not 0), the keys of one place lie at different distances from the eye
// centre, and the two soft regions have frames of their own.
//
// Each lid's position on its column's key path follows from its drive and the eye's key
// path (start line and over-open drives worked out by hand below); every vertex is then
// compared with where the geometry puts it:
//   - a lid or outer-line point on the ray of its place on the keys, at the distance of
//     that place (distances run straight between the keys like the uv does);
//   - the centre group turned about the eye centre with its inner vertex;
//   - the between group from its first vertex (with the centre group) to the outer
//     vertex, on the chord and bulged out by its mount size at chain blend 0, carried
//     with the chord at blend 1;
//   - each corner mixed 0.375 : 0.3125 : 0.3125 with its neighbour columns (column 0
//     for the inner corner, column N - 1 for the outer one), its between group carried
//     with its inner -> outer segment, its centre group with its inner vertex -> eye
//     centre segment, each vertex blended by its weight;
//   - each soft region carried with its anchors and blended by weight;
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

// Keys that lie at other depths for every source, lid and corner.
void setDepths(EyeSpec& eye) {
    eye.upperDepth = {0.0, 0.05, 0.0, 0.1, -0.05, 0.03, 0.08};
    eye.lowerDepth = {0.04, -0.03, 0.0, 0.06, 0.02, -0.04, 0.05};
    eye.cornerDepth = {0.02, 0.07, 0.0, -0.02, 0.04, 0.01, 0.09};
}

// The fixture's lid offsets (in u from the equator): base points at 0.1 on both lids, so
// the closed keys lie on the equator; open keys at 0.5, over-open keys at 0.7, their outer
// lines 0.1 further out; the closed outer line at 0.2.
EyeSpec firstEye() {
    EyeSpec eye;
    eye.columns = 3;
    eye.layout = runScene::PlaceLayout::kOwnLists;
    setDepths(eye);
    return eye;
}

// The lower lid opens less far: open key at 0.3, over-open key at 0.45, outer lines 0.1
// further out.
EyeSpec secondEye() {
    EyeSpec eye;
    eye.columns = 4;
    eye.center = Imath::V3d(3.0, 0.5, -1.0);
    eye.radius = 2.0;
    eye.layout = runScene::PlaceLayout::kOwnLists;
    eye.lower.open = eye.lower.openBase = 0.3;
    eye.lower.openOuter = 0.4;
    eye.lower.overOpen = 0.45;
    eye.lower.overOpenOuter = 0.55;
    eye.upperMountSize = 0.8;
    eye.lowerMountSize = 0.6;
    setDepths(eye);
    return eye;
}

const EyeSpec kEyes[] = {firstEye(), secondEye()};

// The drive values at which an eye's lids stand on their keys: closed at the start line,
// open at 1 (upper) and -1 (lower), over-open at the lid's over-open drive (negated for
// the lower lid). With the open travels b (upper) and c (lower) of the middle column,
// h = (b + c) / 2, the start line is (c - b) / (b + c) and a lid's over-open drive is
// 1 + (its travel from open to over-open) / h.
struct KeyPath {
    double startLine;
    double upperOverOpen;
    double lowerOverOpen;
};

// Eye 0: b = c = 0.5, travels beyond open 0.2. Eye 1: b = 0.5, c = 0.3, h = 0.4; beyond
// open 0.2 upper and 0.15 lower.
const KeyPath kKeyPaths[] = {{0.0, 1.4, 1.4}, {-0.25, 1.5, 1.375}};

// A lid's position on the key path of its column from its drive: 0 at the closed key, 1
// at the open key, 2 at the over-open key, straight in drive between them; positive on the
// upper column's keys (drive above the start line), negative on the lower column's.
double lidPosition(const KeyPath& path, double drive) {
    const auto along = [](double a, double closed, double overOpen) {
        return a < 1.0 ? (a - closed) / (1.0 - closed) : 1.0 + (a - 1.0) / (overOpen - 1.0);
    };
    if (drive > path.startLine) return along(drive, path.startLine, path.upperOverOpen);
    return -along(-drive, -path.startLine, path.lowerOverOpen);
}

constexpr int kMaxColumns = 4;

// The blink inputs of both eyes; drive CV k stands at upper[k] and lower[k] (the first
// eye uses the first three).
struct Pose {
    const char* name;
    double closeEye;
    double closeLine;
    double upperOuter;
    double lowerOuter;
    double upper[kMaxColumns];
    double lower[kMaxColumns];
};

const Pose kPoses[] = {
    {"open", 0.0, 0.0, 1.0, 1.5, {1.0, 0.9, 0.8, 0.7}, {-1.0, -0.6, -0.8, -0.9}},
    {"half_closed", 0.5, 0.0, 1.5, 1.0, {1.0, 0.8, 0.9, 0.6}, {-0.9, -1.0, -0.7, -0.8}},
    // Both lids of a column meet at the mean of its heights: 0, -0.1, 0.1, -0.3, so the
    // second eye's columns 0 and 1 meet on its upper keys, above its start line.
    {"closed_on_the_middle_line", 1.0, 0.0, 2.0, 1.0, {1.0, 0.8, 0.9, 0.7}, {-1.0, -1.0, -0.7, -1.3}},
    {"closed_with_the_upper_outer_line_closed", 1.0, 0.0, 0.0, 1.0, {1.0, 0.8, 0.9, 0.7}, {-1.0, -1.0, -0.7, -1.3}},
    // Meeting 0.75 x upper + 0.25 x lower: 0.5, 0.45, 0.5, 0.3, on the upper keys; the
    // lower lid's outer line, closed, is pushed back past its closed key.
    {"closed_above_the_middle_line", 1.0, 0.5, 1.0, 0.0, {1.0, 0.8, 0.9, 0.7}, {-1.0, -0.6, -0.7, -0.9}},
    // Up to each lid's over-open drive: the first eye's upper column 0 and the second
    // eye's lower column 2 reach their over-open keys.
    {"over_open", 0.0, 0.0, 1.0, 1.5, {1.4, 1.2, 1.3, 1.1}, {-1.3, -1.1, -1.375, -1.2}},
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
// (a, n, n x a) goes to (b, n, n x b); lengths scale by the ratio of the segments. Where
// a and b are parallel to within rounding, a x b is noise: any n perpendicular to a then
// serves, the turn it leaves out being below the tolerance.
Imath::V3d carried(const Imath::V3d& p, const Segment& rest, const Segment& now) {
    const Imath::V3d e = rest.end - rest.start;
    const Imath::V3d h = now.end - now.start;
    const Imath::V3d a = e / e.length();
    const Imath::V3d b = h / h.length();
    Imath::V3d n = a.cross(b);
    if (n.length() < 1e-9) n = a.cross(std::abs(a.x) < 0.9 ? Imath::V3d(1, 0, 0) : Imath::V3d(0, 1, 0));
    n /= n.length();
    const Imath::V3d x = p - rest.start;
    const double scale = h.length() / e.length();
    return now.start + (b * x.dot(a) + n * x.dot(n) + n.cross(b) * x.dot(n.cross(a))) * scale;
}

// A place on the sphere: its (u, v) and its distance from the eye centre.
struct OnKeys {
    Imath::V2d uv;
    double distance;
};

// The closed, open and over-open keys of a lid line or an outer line.
struct Keys {
    OnKeys key[3];

    // The place at position t in [0, 2], straight between the keys.
    OnKeys at(double t) const {
        const OnKeys& from = t <= 1.0 ? key[0] : key[1];
        const OnKeys& to = t <= 1.0 ? key[1] : key[2];
        const double s = t <= 1.0 ? t : t - 1.0;
        return {from.uv + (to.uv - from.uv) * s, from.distance + (to.distance - from.distance) * s};
    }
};

class DeformWholeRig : public deformScene::DeformSceneTest, public ::testing::WithParamInterface<Pose> {
protected:
    void SetUp() override {
        DeformSceneTest::SetUp();
        for (const EyeSpec& eye : kEyes) addDrivenEye(eye);
        addSoftRegions();
        // Weights below 1 where they count: the bulge of a between vertex, a corner group
        // vertex blended part way, soft-region vertices.
        const int middleUpper = blinkShaper::upperPlace(kEyes[0].columns, 1);
        weights[between(0, middleUpper, 1)] = 0.5f;
        weights[between(0, middleUpper, 2)] = 0.0f;
        weights[between(1, blinkShaper::innerCornerPlace(kEyes[1].columns), 1)] = 0.5f;
        weights[placeVertices(0, blinkShaper::outerCornerPlace(kEyes[0].columns)).centre[0]] = 0.25f;
    }

    // Anchors A, in order: eye 0's upper column 1 inner vertex, eye 1's lower column 2
    // inner vertex; each anchor B is a vertex near its eye that nothing else moves.
    void addSoftRegions() {
        softRegions = {
            {placeVertices(0, blinkShaper::upperPlace(kEyes[0].columns, 1)).inner,
             addPoint(Imath::V3d(0.0, 1.6, 0.9)),
             {addPoint(Imath::V3d(0.3, 1.45, 1.1)), addPoint(Imath::V3d(-0.3, 1.5, 1.0)),
              addPoint(Imath::V3d(0.0, 1.7, 0.7))},
             {1.0f, 0.5f, 0.0f}},
            {placeVertices(1, blinkShaper::lowerPlace(kEyes[1].columns, 2)).inner,
             addPoint(Imath::V3d(3.5, -2.2, 1.0)),
             {addPoint(Imath::V3d(3.4, -1.8, 1.4)), addPoint(Imath::V3d(2.7, -1.9, 1.3)),
              addPoint(Imath::V3d(3.1, -2.4, 0.8))},
             {1.0f, 0.75f, 0.25f}},
        };
        std::vector<int> stream;
        for (const SoftRegion& region : softRegions) {
            stream.insert(stream.end(), {region.anchorA, region.anchorB, static_cast<int>(region.group.size())});
            stream.insert(stream.end(), region.group.begin(), region.group.end());
            for (std::size_t i = 0; i < region.group.size(); ++i)
                weights[static_cast<std::size_t>(region.group[i])] = region.weights[i];
        }
        std::dynamic_pointer_cast<GxInt>(values[key::kSoftRegion])->values = stream;
    }

    int addPoint(const Imath::V3d& point) {
        record.points.push_back(point);
        return static_cast<int>(record.points.size() - 1);
    }
    int between(int eye, int place, int j) const { return placeVertices(eye, place).between[j]; }

    void setPose(const Pose& pose) {
        for (int e = 0; e < 2; ++e) {
            const auto columns = static_cast<std::size_t>(kEyes[e].columns);
            connectDriveCurve(e, name::kUpperCurve, std::vector<double>(pose.upper, pose.upper + columns));
            connectDriveCurve(e, name::kLowerCurve, std::vector<double>(pose.lower, pose.lower + columns));
            eyeValue<GxDouble>(e, key::kCloseEye)->value = pose.closeEye;
            eyeValue<GxDouble>(e, key::kCloseLine)->value = pose.closeLine;
            eyeValue<GxDouble>(e, key::kUpperOuter)->value = pose.upperOuter;
            eyeValue<GxDouble>(e, key::kLowerOuter)->value = pose.lowerOuter;
        }
    }

    // The signed key-path positions of both lids of column k: closeEye pulls the two
    // heights towards their meeting value, which closeLine sets between the lower (-1) and
    // the upper height (1).
    static void lidPositions(const Pose& pose, const KeyPath& path, int k, double& upper, double& lower) {
        const double up = pose.upper[k];
        const double lo = pose.lower[k];
        const double c = (pose.closeLine + 1.0) * 0.5;
        const double meeting = lo * (1.0 - c) + up * c;
        const double open = 1.0 - pose.closeEye;
        upper = lidPosition(path, meeting + (up - meeting) * open);
        lower = lidPosition(path, meeting + (lo - meeting) * open);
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
            std::vector<double> upper(static_cast<std::size_t>(kEyes[e].columns));
            std::vector<double> lower(upper.size());
            for (int k = 0; k < kEyes[e].columns; ++k) {
                lidPositions(pose, kKeyPaths[e], k, upper[k], lower[k]);
                expectColumn(expected, e, k, true, upper[k], pose.upperOuter);
                expectColumn(expected, e, k, false, lower[k], pose.lowerOuter);
            }
            expectCorner(expected, e, true, upper.front(), lower.front());
            expectCorner(expected, e, false, upper.back(), lower.back());
        }
        for (const SoftRegion& region : softRegions) expectSoftRegion(expected, region);
        return expected;
    }

    // The world position of a place on the eye's sphere.
    static Imath::V3d pointOf(const EyeSpec& eye, const OnKeys& place) {
        return eye.center + runScene::spherePoint(place.uv.x, place.uv.y).normalized() * place.distance;
    }
    static double distanceOf(const EyeSpec& eye, Source source, int place) {
        return (runScene::placePoint(eye, source, place) - eye.center).length();
    }
    static OnKeys keyOf(const EyeSpec& eye, Source source, int place) {
        return {placeUV(eye, source, place), distanceOf(eye, source, place)};
    }
    // The closed key of column k: midway in uv between its two base points, at the mean
    // of their distances.
    static OnKeys closedKey(const EyeSpec& eye, int k) {
        const OnKeys upper = keyOf(eye, runScene::kBase, blinkShaper::upperPlace(eye.columns, k));
        const OnKeys lower = keyOf(eye, runScene::kBase, blinkShaper::lowerPlace(eye.columns, k));
        return {(upper.uv + lower.uv) * 0.5, (upper.distance + lower.distance) * 0.5};
    }
    static Keys keysOf(const EyeSpec& eye, int place, Source closed, Source open, Source overOpen) {
        return {{keyOf(eye, closed, place), keyOf(eye, open, place), keyOf(eye, overOpen, place)}};
    }
    static Keys outerKeysOf(const EyeSpec& eye, int place) {
        return keysOf(eye, place, runScene::kCloseOuter, runScene::kOpenOuter, runScene::kOverOpenOuter);
    }

    // The outer-line point of a column whose lid stands at q on its own keys (the upper
    // lid counts the lower keys as 0, the lower lid counts the upper keys as negative),
    // with outer input o. From 1 up, o names a place on the outer keys, where the point
    // stays until the lid opens past its open key and from which it then goes to the
    // over-open outer key with the lid. With o = 0 it travels from the closed outer key
    // towards the open key pushed out by the closed gap, in step with the lid.
    static OnKeys outerPlace(const EyeSpec& eye, int k, int place, double q, double o) {
        const Keys outer = outerKeysOf(eye, place);
        if (o >= 1.0 && q < 1.0) return outer.at(o);
        if (o >= 1.0 && q <= 2.0) return outer.at(o + (q - 1.0) * (2.0 - o));
        EXPECT_TRUE(o == 0.0 && q < 1.0) << "a pose the test does not work out: q " << q << ", o " << o;
        const Imath::V2d openUV = placeUV(eye, runScene::kOpen, place);
        const Imath::V2d closedGap = outer.key[0].uv - closedKey(eye, k).uv;
        const Imath::V2d outward = (outer.key[1].uv - openUV).normalized();
        const Imath::V2d pushed = openUV + outward * closedGap.length();
        return {outer.key[0].uv + (pushed - outer.key[0].uv) * q, outer.key[0].distance};
    }

    void expectColumn(Expected& expected, int e, int k, bool upperLid, double position, double outerInput) {
        const EyeSpec& eye = kEyes[e];
        const int n = eye.columns;
        const int place = upperLid ? blinkShaper::upperPlace(n, k) : blinkShaper::lowerPlace(n, k);
        const PlaceVertices& v = placeVertices(e, place);
        const std::string label =
            "eye " + std::to_string(e) + (upperLid ? " upper" : " lower") + " column " + std::to_string(k);
        const Imath::V3d& centre = eye.center;

        // The lid point on the keys of the column its position names.
        ASSERT_LE(std::abs(position), 2.0) << label << ": a pose the test does not work out";
        const int pathPlace = position > 0.0 ? blinkShaper::upperPlace(n, k) : blinkShaper::lowerPlace(n, k);
        Keys lidKeys = keysOf(eye, pathPlace, runScene::kBase, runScene::kOpen, runScene::kOverOpen);
        lidKeys.key[0] = closedKey(eye, k);
        const OnKeys lid = lidKeys.at(std::abs(position));
        const double q = upperLid ? std::max(position, 0.0) : -position;
        const OnKeys outerPoint = outerPlace(eye, k, place, q, outerInput);
        const Imath::V3d inner = pointOf(eye, lid);
        const Imath::V3d outer = pointOf(eye, outerPoint);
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
            ((lid.uv - outerPoint.uv).length() - openGap) / ((closedKey(eye, k).uv - openOuterUV).length() - openGap),
            0.0, 1.0);

        // The rest path from the first between vertex to the outer vertex.
        std::vector<double> along{0.0};
        for (std::size_t j = 1; j < v.between.size(); ++j)
            along.push_back(along.back() + (rest(v.between[j]) - rest(v.between[j - 1])).length());
        const double chain = along.back() + (rest(v.outer) - rest(v.between.back())).length();
        const double mountSize = upperLid ? eye.upperMountSize : eye.lowerMountSize;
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

    // A corner opens as far as the mean of its neighbour columns' lids, each counted from
    // 0 (closed, or on the other lid's keys) to 2 (over-open).
    void expectCorner(Expected& expected, int e, bool innerCorner, double upperPosition, double lowerPosition) const {
        const EyeSpec& eye = kEyes[e];
        const int n = eye.columns;
        const int place = innerCorner ? blinkShaper::innerCornerPlace(n) : blinkShaper::outerCornerPlace(n);
        const int neighbour = innerCorner ? 0 : n - 1;
        const PlaceVertices& v = placeVertices(e, place);
        const PlaceVertices& upper = placeVertices(e, blinkShaper::upperPlace(n, neighbour));
        const PlaceVertices& lower = placeVertices(e, blinkShaper::lowerPlace(n, neighbour));
        const std::string label = "eye " + std::to_string(e) + (innerCorner ? " inner corner" : " outer corner");

        const double opening = (std::clamp(upperPosition, 0.0, 2.0) + std::clamp(-lowerPosition, 0.0, 2.0)) * 0.5;
        const Keys innerKeys = keysOf(eye, place, runScene::kBase, runScene::kOpen, runScene::kOverOpen);
        const Imath::V3d innerTarget = pointOf(eye, innerKeys.at(opening)) * 0.375 +
                                       (expected.at(upper.inner) + expected.at(lower.inner)) * 0.3125;
        const Imath::V3d outerTarget = pointOf(eye, outerKeysOf(eye, place).at(opening)) * 0.375 +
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

    struct SoftRegion {
        int anchorA;
        int anchorB;
        std::vector<int> group;
        std::vector<float> weights;
    };

    void expectSoftRegion(Expected& expected, const SoftRegion& region) const {
        const Segment anchorsRest{rest(region.anchorB), rest(region.anchorA)};
        const Segment anchorsNow{expected.at(region.anchorB), expected.at(region.anchorA)};
        for (int vertex : region.group) {
            const double w = weights[static_cast<std::size_t>(vertex)];
            const Imath::V3d target = carried(rest(vertex), anchorsRest, anchorsNow);
            expected.set(vertex, rest(vertex) * (1.0 - w) + target * w,
                         "soft region of anchor " + std::to_string(region.anchorA));
        }
    }

    std::vector<Imath::V3d> restPoints;
    std::vector<SoftRegion> softRegions;
};

TEST_P(DeformWholeRig, EveryVertexLandsWhereTheGeometryPutsIt) {
    const Pose& pose = GetParam();
    setPose(pose);
    restPoints = record.points;
    ASSERT_EQ(run(), kSuccess) << (errors().empty() ? "" : errors().front());
    for (int e = 0; e < 2; ++e)
        EXPECT_NEAR(eyeValue<GxDouble>(e, key::kStartLine)->value, kKeyPaths[e].startLine, 1e-6) << "eye " << e;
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
