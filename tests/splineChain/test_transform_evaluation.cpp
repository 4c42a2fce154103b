#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>

#include "nodes/splineChain/transforms/TransformEvaluation.h"

namespace {

using splineChain::SplinePath;
using splineChain::TransformLoop;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
// pi / 2 radians as written out: times 57.2958, not 180 / pi.
const double kRightAngleDegrees = 90.00003218077504;

// A control frame with the world's orientation, its Y and Z axes scaled, at `position`.
Imath::M44d frameAt(const Imath::V3d& position, double yScale = 1.0, double zScale = 1.0) {
    Imath::M44d m;
    m[1][1] = yScale;
    m[2][2] = zScale;
    m[3][0] = position.x;
    m[3][1] = position.y;
    m[3][2] = position.z;
    return m;
}

// Everything the loop body reads and writes, with a quiet default for each input.
struct Chain {
    std::int32_t numTransform = 3;
    double stretch = 0.0;
    std::vector<float> densePins;
    SplinePath path;
    double move = 0.0;
    double baseLength = 3.0;
    double curveLength = 3.0;
    double reverse = 0.0;
    double squash = 0.0;
    std::int32_t numControls = 0;
    std::vector<Imath::M44d> controlFrames;
    double waveFrequency = 0.0;
    double waveOffset = 0.0;
    double waveAmplitude = 0.0;
    std::vector<Imath::V3d> translate, rotate, scale;

    TransformLoop body() {
        splineChain::TransformSettings settings;
        settings.placement.numTransform = numTransform;
        settings.placement.baseLength = baseLength;
        settings.placement.move = move;
        settings.placement.reverse = reverse;
        settings.placement.stretch = stretch;
        settings.placement.curveLength = curveLength;
        settings.squash = squash;
        settings.numControls = numControls;
        settings.wave.frequency = waveFrequency;
        settings.wave.offset = waveOffset;
        settings.wave.amplitude = waveAmplitude;
        splineChain::TransformOutputs outputs;
        outputs.translate = &translate;
        outputs.rotate = &rotate;
        outputs.scale = &scale;
        return TransformLoop{settings, splineChain::LaidChain{path, controlFrames, densePins}, outputs};
    }

    void sizeOutputs() {
        const std::size_t count = numTransform > 0 ? static_cast<std::size_t>(numTransform) : 0;
        translate.assign(count, Imath::V3d(-7.0, -7.0, -7.0));
        rotate.assign(count, Imath::V3d(-7.0, -7.0, -7.0));
        scale.assign(count, Imath::V3d(-7.0, -7.0, -7.0));
    }

    void evaluate() {
        sizeOutputs();
        splineChain::evaluateTransformsInParallel(body());
    }
};

// Controls at the given points along one straight line, with identity orientation; each
// segment's handles split it into thirds, so the path runs evenly within a segment and
// its parameter maps linearly to arc length there.
Chain straightChain(const std::vector<Imath::V3d>& anchors) {
    Chain chain;
    for (std::size_t j = 0; j < anchors.size(); ++j) {
        chain.controlFrames.push_back(frameAt(anchors[j]));
        if (j > 0) {
            const Imath::V3d step = (anchors[j] - anchors[j - 1]) / 3.0;
            chain.path.controlPoints.push_back(anchors[j - 1] + step);
            chain.path.controlPoints.push_back(anchors[j - 1] + step * 2.0);
        }
        chain.path.controlPoints.push_back(anchors[j]);
    }
    chain.densePins.assign(anchors.size(), 1.0f);
    chain.numControls = static_cast<std::int32_t>(anchors.size());
    chain.curveLength = (anchors.back() - anchors.front()).length();
    return chain;
}

Chain chainOnX(const std::vector<double>& xs) {
    std::vector<Imath::V3d> anchors;
    for (double x : xs) anchors.emplace_back(x, 0.0, 0.0);
    return straightChain(anchors);
}

// An expected NaN asks for a NaN.
void expectNear(const Imath::V3d& actual, const Imath::V3d& expected, double tolerance, const char* what) {
    for (int axis = 0; axis < 3; ++axis) {
        if (std::isnan(expected[axis]))
            EXPECT_TRUE(std::isnan(actual[axis])) << what << " " << axis << ": " << actual[axis];
        else
            EXPECT_NEAR(actual[axis], expected[axis], tolerance) << what << " " << axis;
    }
}

TEST(TransformEvaluation, StraightChainSpacesTransformsEvenlyByArcLength) {
    Chain chain = chainOnX({0, 1, 2, 3});
    chain.numTransform = 4;
    chain.baseLength = 1.5;
    chain.evaluate();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        expectNear(chain.translate[i], {0.5 * i, 0, 0}, 1e-5, "translate");
        expectNear(chain.rotate[i], {0, 0, 0}, 1e-9, "rotate");
        EXPECT_EQ(chain.scale[i], Imath::V3d(1, 1, 1));
    }
}

TEST(TransformEvaluation, PlacementFollowsStretchPinsSquashReverseAndMove) {
    // Controls at x = 0, 1, 3: the first half of the path covers 1, the second half 2.
    // Plain placement goes by baseLength along the arc; pinned placement keeps a quarter
    // of the transforms in each pinned span.
    struct Case {
        const char* name;
        double stretch, squash, reverse, move, baseLength;
        std::vector<float> pins;
        double expectedX[5];
    };
    const Case cases[] = {
        {"plain", 0, 0, 0, 0, 3, {1, 1, 1}, {0, 0.75, 1.5, 2.25, 3}},
        {"plain, moved", 0, 0, 0, 0.5, 2, {1, 1, 1}, {0.5, 1, 1.5, 2, 2.5}},
        {"plain, reversed", 0, 0, 1, 0, 2, {1, 1, 1}, {1, 1.5, 2, 2.5, 3}},
        {"pinned", 1, 0, 0, 0, 2, {1, 1, 1}, {0, 0.5, 1, 2, 3}},
        {"pinned, moved", 1, 0, 0, 0.5, 2, {1, 1, 1}, {0.5, 1, 1.5, 2.5, 3}},
        {"pinned, middle control free", 1, 0, 0, 0, 2, {1, 0, 1}, {0, 0.75, 1.5, 2.25, 3}},
        // Half way between the pinned and plain path parameters.
        {"half stretched", 0.5, 0, 0, 0, 2, {1, 1, 1}, {0, 0.5, 1, 1.75, 2.5}},
        {"squashed to the start", 0, 1, 0, 0, 3, {1, 1, 1}, {0, 0, 0, 0, 0}},
        {"squashed to the end", 0, 1, 1, 0, 3, {1, 1, 1}, {3, 3, 3, 3, 3}},
        {"half squashed", 0, 0.5, 0, 0, 3, {1, 1, 1}, {0, 0.375, 0.625, 0.8125, 1}},
        {"half squashed, reversed", 0, 0.5, 1, 0, 3, {1, 1, 1}, {1, 1.75, 2.25, 2.625, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Chain chain = chainOnX({0, 1, 3});
        chain.numTransform = 5;
        chain.stretch = c.stretch;
        chain.squash = c.squash;
        chain.reverse = c.reverse;
        chain.move = c.move;
        chain.baseLength = c.baseLength;
        chain.densePins = c.pins;
        chain.evaluate();
        for (int i = 0; i < 5; ++i) expectNear(chain.translate[i], {c.expectedX[i], 0, 0}, 1e-5, "translate");
    }
}

TEST(TransformEvaluation, WaveCirclesTheChainGrowingAlongIt) {
    // Transforms at u = 0, 0.5, 1; the offset is amplitude x u x (cos, sin) of
    // frequency x index - offset, along the frame's Y and Z axes (here the world's).
    struct Case {
        const char* name;
        double frequency, offset, amplitude;
        Imath::V3d expected[3];
    };
    const double quarter = M_PI / 2;
    const Case cases[] = {
        {"no phase", 0, 0, 2, {{0, 0, 0}, {1.5, 1, 0}, {3, 2, 0}}},
        {"quarter turn per transform", quarter, 0, 2, {{0, 0, 0}, {1.5, 0, 1}, {3, -2, 0}}},
        {"phase held back a quarter", quarter, quarter, 2, {{0, 0, 0}, {1.5, 1, 0}, {3, 0, 2}}},
        // Transform 0 never gets an offset, even one that would be NaN; the others take
        // inf x sin 0 = NaN, which the frame spreads to every axis.
        {"infinite amplitude", 0, 0, kInf, {{0, 0, 0}, {kNaN, kNaN, kNaN}, {kNaN, kNaN, kNaN}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Chain chain = chainOnX({0, 1, 2, 3});
        chain.waveFrequency = c.frequency;
        chain.waveOffset = c.offset;
        chain.waveAmplitude = c.amplitude;
        chain.evaluate();
        expectNear(chain.translate[0], c.expected[0], 1e-5, "transform 0");
        expectNear(chain.translate[1], c.expected[1], 1e-5, "transform 1");
        expectNear(chain.translate[2], c.expected[2], 1e-5, "transform 2");
    }
}

TEST(TransformEvaluation, FrameAxesCarryTheWaveAndGiveDegrees) {
    // Every control turned a right angle about X: its Y axis points along world Z.
    Chain chain = chainOnX({0, 1, 2, 3});
    for (Imath::M44d& frame : chain.controlFrames) {
        frame[1][1] = 0.0;
        frame[1][2] = 1.0;
        frame[2][1] = -1.0;
        frame[2][2] = 0.0;
    }
    chain.waveAmplitude = 2.0;
    chain.evaluate();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        expectNear(chain.translate[i], {1.5 * i, 0, 1.0 * i}, 1e-5, "translate");
        expectNear(chain.rotate[i], {kRightAngleDegrees, 0, 0}, 1e-9, "rotate");
    }
}

TEST(TransformEvaluation, FrameXAxisFollowsThePathTangent) {
    // Controls along Y with their X axes across the chain: every transform is turned a
    // right angle about Z, so that its X axis runs along the chain.
    Chain chain = straightChain({{0, 0, 0}, {0, 1, 0}, {0, 3, 0}});
    chain.numTransform = 5;
    chain.evaluate();
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        expectNear(chain.rotate[i], {0, 0, kRightAngleDegrees}, 1e-9, "rotate");
    }
}

TEST(TransformEvaluation, RotationBlendsTheControlsOnTheShorterArc) {
    // Chains along X; the transform at control index 0.5 rolls about X half way between
    // control 0 (the world's orientation) and control 1.
    const double degreesPerRadianAsWritten = 57.2958;
    struct Case {
        const char* name;
        std::size_t frameCount;
        std::int32_t numControls;
        Imath::V3d x1, y1, z1;  // control 1's axes
        double expectedRoll;    // of the middle transform, in degrees as written
    };
    const double c170 = std::cos(170.0 * M_PI / 180.0), s170 = std::sin(170.0 * M_PI / 180.0);
    const Case cases[] = {
        // Control 1 is the last control: first turned so its X axis runs along the chord,
        // which leaves a roll of 90 degrees (Y onto Z), then blended half way.
        {"last control follows the chord", 2, 2, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}, 45.0},
        // A roll of -170 degrees is blended the short way round (-85), not the long (+95);
        // with only two of three controls counted, control 1 is not turned.
        {"shorter arc", 3, 2, {1, 0, 0}, {0, c170, -s170}, {0, s170, c170}, -85.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Chain chain = c.frameCount == 2 ? chainOnX({0, 3}) : chainOnX({0, 1.5, 3});
        chain.numControls = c.numControls;
        const Imath::V3d axes[3] = {c.x1, c.y1, c.z1};
        for (int row = 0; row < 3; ++row) {
            for (int i = 0; i < 3; ++i) chain.controlFrames[1][row][i] = axes[row][i];
        }
        chain.evaluate();
        const double expected = c.expectedRoll * M_PI / 180.0 * degreesPerRadianAsWritten;
        expectNear(chain.rotate[1], {expected, 0, 0}, 1e-6, "rotate");
    }
}

TEST(TransformEvaluation, ScaleBlendsControlAxesClampedAndKeepsXAtOne) {
    // Two controls; transforms at control index 0, 0.5 and just under 1 (0.99999f).
    struct Case {
        const char* name;
        double y0, z0, y1, z1;
        double expectedY[3], expectedZ[3];
        double tolerance;
    };
    const double smallest = 0.009999999776482582;  // 0.01f
    const Case cases[] = {
        {"blended", 2, 0.5, 4, 1.5, {2, 3, 3.99998}, {0.5, 1, 1.49999}, 1e-6},
        {"collapsed axes", 0, 0, 0, 0, {smallest, smallest, smallest}, {smallest, smallest, smallest}, 0.0},
        {"oversized axes", 20, 30, 20, 30, {10, 10, 10}, {10, 10, 10}, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Chain chain = chainOnX({0, 3});
        chain.controlFrames[0] = frameAt({0, 0, 0}, c.y0, c.z0);
        chain.controlFrames[1] = frameAt({3, 0, 0}, c.y1, c.z1);
        for (Imath::M44d& frame : chain.controlFrames) frame[0][0] = 5.0;
        chain.evaluate();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(chain.scale[i].x, 1.0) << i;
            EXPECT_NEAR(chain.scale[i].y, c.expectedY[i], c.tolerance) << i;
            EXPECT_NEAR(chain.scale[i].z, c.expectedZ[i], c.tolerance) << i;
        }
    }
}

// Four controls on X whose Y axes are 1, 2, 3 and 4 long, so the Y scale tells which
// controls a transform was blended from.
Chain controlsTellingTheirIndex() {
    Chain chain = chainOnX({0, 1, 2, 3});
    for (int j = 0; j < 4; ++j) chain.controlFrames[j][1][1] = j + 1.0;
    return chain;
}

TEST(TransformEvaluation, ControlCountOutsideTheFramesIsHeldToThem) {
    struct Case {
        std::int32_t numControls;
        double expectedY[3];  // at chain parameter 0, 0.5 and 1
    };
    const Case cases[] = {
        {4, {1, 2.5, 4}}, {3, {1, 2, 3}},   {2, {1, 1.5, 2}},  {7, {1, 2.5, 4}},       {INT_MAX, {1, 2.5, 4}},
        {1, {1, 1.5, 2}}, {0, {1, 1.5, 2}}, {-5, {1, 1.5, 2}}, {INT_MIN, {1, 1.5, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numControls);
        Chain chain = controlsTellingTheirIndex();
        chain.numControls = c.numControls;
        chain.evaluate();
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(chain.scale[i].y, c.expectedY[i], 1e-4) << i;
            expectNear(chain.translate[i], {1.5 * i, 0, 0}, 1e-5, "translate");
        }
    }
}

TEST(TransformEvaluation, LoneTransformSitsAtTheStartOfTheChain) {
    for (double stretch : {0.0, 1.0}) {
        SCOPED_TRACE(stretch);
        Chain chain = controlsTellingTheirIndex();
        chain.numTransform = 1;
        chain.stretch = stretch;
        chain.move = 0.5;
        chain.waveAmplitude = 3.0;
        chain.evaluate();
        expectNear(chain.translate[0], {0.5, 0, 0}, 1e-5, "translate");
        expectNear(chain.rotate[0], {0, 0, 0}, 1e-9, "rotate");
        expectNear(chain.scale[0], {1, 1 + 0.5, 1}, 1e-4, "scale");
    }
}

TEST(TransformEvaluation, UndefinedChainParameterCountsAsTheStart) {
    struct Case {
        const char* name;
        double stretch, squash, reverse;
    };
    const Case cases[] = {
        {"NaN squash", 0, kNaN, 0},
        {"infinite squash", 0, kInf, 0},
        {"NaN stretch", kNaN, 0, 0},
        {"NaN reverse", 0, 0, kNaN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Chain chain = controlsTellingTheirIndex();
        chain.stretch = c.stretch;
        chain.squash = c.squash;
        chain.reverse = c.reverse;
        chain.evaluate();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(chain.translate[i], Imath::V3d(0, 0, 0)) << i;
            EXPECT_EQ(chain.scale[i], Imath::V3d(1, 1, 1)) << i;
        }
    }
}

// Whatever the inputs, the chain parameter is held to [0, 1], so every transform is
// computed from two real controls: its Y scale lies between their lengths 1 and 4.
TEST(TransformEvaluation, NonfiniteInputsStillBlendRealControls) {
    struct Case {
        const char* name;
        std::function<void(Chain&)> spoil;
    };
    const Case cases[] = {
        {"NaN frame", [](Chain& c) { c.controlFrames[2][0][1] = kNaN; }},
        {"infinite frame position", [](Chain& c) { c.controlFrames[3][3][0] = kInf; }},
        {"NaN path point", [](Chain& c) { c.path.controlPoints[4].y = kNaN; }},
        {"infinite path point", [](Chain& c) { c.path.controlPoints[9].x = kInf; }},
        {"NaN pin", [](Chain& c) { c.stretch = 0.5, c.densePins[1] = std::nanf(""); }},
        {"infinite pin", [](Chain& c) { c.stretch = 1, c.densePins[2] = INFINITY; }},
        {"infinite stretch", [](Chain& c) { c.stretch = kInf; }},
        {"infinite base length", [](Chain& c) { c.baseLength = kInf; }},
        {"NaN curve length", [](Chain& c) { c.curveLength = kNaN; }},
        {"infinite move", [](Chain& c) { c.move = -kInf, c.stretch = 0.5; }},
        {"infinite reverse", [](Chain& c) { c.reverse = kInf; }},
        {"NaN wave", [](Chain& c) { c.waveFrequency = kNaN, c.waveOffset = kInf, c.waveAmplitude = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Chain chain = controlsTellingTheirIndex();
        chain.numTransform = 9;
        c.spoil(chain);
        chain.evaluate();
        for (int i = 0; i < chain.numTransform; ++i) {
            const Imath::V3d& scale = chain.scale[i];
            EXPECT_EQ(scale.x, 1.0) << i;
            EXPECT_TRUE(scale.y >= 1.0 && scale.y <= 4.0) << i << ": " << scale.y;
            EXPECT_NEAR(scale.z, 1.0, 1e-6) << i;
        }
    }
}

TEST(TransformEvaluation, ParallelRunMatchesOneThreadBitForBit) {
    Chain chain = controlsTellingTheirIndex();
    chain.path.controlPoints = {{0, 0, 0},       {0.4, 0.6, 0.1}, {0.9, 1.3, -0.2},  {1, 1, 0},       {1.2, 0.6, 0.3},
                                {1.7, 0.2, 0.5}, {2, 0, 0},       {2.4, -0.5, -0.4}, {2.8, 0.1, 0.2}, {3, 0.5, 0}};
    chain.controlFrames[1][0][1] = 0.5;
    chain.controlFrames[2][2][0] = -0.3;
    chain.numTransform = 257;
    chain.stretch = 0.4;
    chain.densePins = {1, 0.3f, 0.8f, 1};
    chain.squash = 0.1;
    chain.reverse = 0.3;
    chain.move = 0.2;
    chain.waveFrequency = 0.7;
    chain.waveOffset = 0.2;
    chain.waveAmplitude = 0.3;

    chain.sizeOutputs();
    chain.body()(tbb::blocked_range<int>(0, chain.numTransform));
    const auto translate = chain.translate, rotate = chain.rotate, scale = chain.scale;

    chain.evaluate();
    for (int i = 0; i < chain.numTransform; ++i) {
        ASSERT_EQ(chain.translate[i], translate[i]) << i;
        ASSERT_EQ(chain.rotate[i], rotate[i]) << i;
        ASSERT_EQ(chain.scale[i], scale[i]) << i;
    }
}

TEST(TransformEvaluation, NoTransformsWritesNothing) {
    // Outputs longer than numTransform asks for keep every element as it was.
    const Imath::V3d untouched(-7.0, -7.0, -7.0);
    for (std::int32_t numTransform : {0, -4}) {
        SCOPED_TRACE(numTransform);
        Chain chain = chainOnX({0, 1});
        chain.numTransform = 2;
        chain.sizeOutputs();
        chain.numTransform = numTransform;
        splineChain::evaluateTransformsInParallel(chain.body());
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(chain.translate[i], untouched) << i;
            EXPECT_EQ(chain.rotate[i], untouched) << i;
            EXPECT_EQ(chain.scale[i], untouched) << i;
        }
    }
}

}  // namespace
