#include "TransformEvaluation.h"

#include "ChainThresholds.h"
#include "FrameRows.h"
#include "NormalisedIndex.h"

#include <ImathMatrixAlgo.h>
#include <ImathQuat.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>

namespace {

// The radians-to-degrees factor the rig has always used; not 180 / pi.
constexpr double kDegreesPerRadian = 57.2958;
constexpr float kMinAxisScale = 0.01f;
constexpr float kMaxAxisScale = 10.0f;

// A pin weight of the controls; one past the dense array counts as pinned, its default.
float pinWeight(const std::vector<float>& densePins, std::size_t j) {
    return j < densePins.size() ? densePins[j] : 1.0f;
}

// Knot j of the pinned placement: j / (n - 1), the parameter of control j, for a fully
// pinned control; the previous knot for an unpinned one.
float nextKnot(float previousKnot, std::size_t j, float lastIndex, float pin) {
    return (1.0f - pin) * previousKnot + (static_cast<float>(j) / lastIndex) * pin;
}

// The span of knots that holds u, and u's place inside it.
struct KnotSpan {
    float lower = 0.0f;
    float upper = 0.0f;
    float weight = 0.0f;
};

// Past the last knot the span closes on (last knot, 0) with weight 0: the transform
// stays on the last knot.
KnotSpan findKnotSpan(const evaluateTransforms& body, float u) {
    const std::size_t count = body.controlMatrices.size();
    const float lastIndex = static_cast<float>(static_cast<long long>(count) - 1);
    const float firstKnot = nextKnot(0.0f, 0, lastIndex, pinWeight(body.densePins, 0));

    KnotSpan span{0.0f, firstKnot, 0.0f};
    if (!(u >= firstKnot)) {
        return span;
    }
    float knot = firstKnot;
    for (std::size_t j = 0;; ++j) {
        span.lower = knot;
        if (j + 1 >= count) {
            span.upper = 0.0f;
            span.weight = 0.0f;
            return span;
        }
        knot = nextKnot(knot, j + 1, lastIndex, pinWeight(body.densePins, j + 1));
        span.upper = knot;
        if (!(u >= span.upper)) {
            span.weight = (u - span.lower) / (span.upper - span.lower);
            return span;
        }
    }
}

// The parameter at the arc length interpolated across the knot span, slid by move.
float pinnedParameter(const evaluateTransforms& body, float u) {
    const KnotSpan span = findKnotSpan(body, u);
    const float lowerLength = static_cast<float>(body.path.lengthAt(span.lower));
    const float upperLength = static_cast<float>(body.path.lengthAt(span.upper));
    const float length = (upperLength - lowerLength) * span.weight + lowerLength;
    const float movedLength = static_cast<float>(static_cast<double>(length) + body.move);
    return body.path.parameterAt(movedLength);
}

float plainParameter(const evaluateTransforms& body, float u) {
    const double fromStart = static_cast<double>(u) * body.baseLength + body.move;
    const double fromEnd = (body.curveLength - body.baseLength) + fromStart;
    return body.path.parameterAt((1.0 - body.reverse) * fromStart + fromEnd * body.reverse);
}

// Held to [0, 1]; a NaN (from nonfinite inputs) counts as the start, so that it can
// neither reach the path's segment index nor the control index.
float clampParameter(float p) {
    if (!(p >= 0.0f)) {
        return 0.0f;
    }
    return p > 1.0f ? 1.0f : p;
}

float chainParameter(const evaluateTransforms& body, float u) {
    const float pinned = body.stretch > chainThreshold::kPinnedStretch ? pinnedParameter(body, u) : 0.0f;
    const float plain = plainParameter(body, u);
    const float squashTarget =
        static_cast<float>(body.reverse * body.squash + (1.0 - body.reverse) * (body.squash * 0.0));
    const double stretched = static_cast<double>(pinned) * body.stretch + (1.0 - body.stretch) * plain;
    return clampParameter(static_cast<float>(squashTarget + (1.0 - body.squash) * stretched));
}

// The two neighbouring control frames around a chain parameter and the blend between.
struct ControlIndex {
    int lo = 0;
    int hi = 0;
    float weight = 0.0f;
};

// p must lie in [0, 1]. The bias below numControls - 1 keeps p = 1 inside the last span.
ControlIndex controlIndexAt(float p, std::int32_t numControls, std::size_t frameCount) {
    const int frames = static_cast<int>(std::min<std::size_t>(frameCount, INT_MAX));
    const int controls = std::max(2, std::min(numControls, frames));
    const int lastControl = controls - 1;

    const float scaled = static_cast<float>(lastControl) * p;
    const float upperBound = static_cast<float>(static_cast<double>(lastControl) - chainThreshold::kLastSpanBias);
    const float x = scaled < 0.0f ? 0.0f : (scaled > upperBound ? upperBound : scaled);

    ControlIndex index;
    index.lo = static_cast<int>(std::floor(x));
    // Counts beyond float's integer range can round the bound up past the last control.
    index.hi = std::min(static_cast<int>(std::ceil(x)), lastControl);
    index.weight = x - static_cast<float>(static_cast<int>(x));
    return index;
}

// The control rotations slerped by the index weight. The last frame is first turned so
// that its X axis follows the chord arriving from frame lo; the sign flip keeps the
// slerp on the shorter arc.
Imath::Quatd blendedRotation(const std::vector<Imath::M44d>& frames, const ControlIndex& index) {
    const Imath::M44d& lo = frames[index.lo];
    const Imath::M44d& hi = frames[index.hi];
    const Imath::Quatd loRotation = Imath::extractQuat(lo);
    Imath::Quatd hiRotation = Imath::extractQuat(hi);

    if (static_cast<std::size_t>(index.hi) + 1 == frames.size()) {
        Imath::Quatd followChord;
        followChord.setRotation(frameXAxis(hi), framePosition(hi) - framePosition(lo));
        hiRotation = followChord * hiRotation;
    }
    if (!((loRotation ^ hiRotation) >= 0.0)) {
        hiRotation = -hiRotation;
    }
    return Imath::slerp(loRotation, hiRotation, static_cast<double>(index.weight));
}

// The blended frame turned by the smallest rotation that lays its X axis on the tangent;
// a zero tangent leaves it as it is.
Imath::M44d frameAlongTangent(const Imath::Quatd& rotation, const Imath::V3d& tangent) {
    const Imath::M44d blended = rotation.toMatrix44();
    Imath::Quatd alongTangent;
    alongTangent.setRotation(frameXAxis(blended), tangent);
    return blended * alongTangent.toMatrix44();
}

// The helix around the chain, growing with u along the frame's Y and Z axes.
Imath::V3d waveOffset(const evaluateTransforms& body, int i, float u, const Imath::M44d& frame) {
    const double phase = body.waveFrequency * static_cast<double>(i) - body.waveOffset;
    const double alongY = std::cos(phase) * body.waveAmplitude * static_cast<double>(u);
    const double alongZ = std::sin(phase) * body.waveAmplitude * static_cast<double>(u);
    return Imath::V3d(0.0, alongY, alongZ) * frame;
}

Imath::V3d eulerDegrees(const Imath::M44d& frame) {
    Imath::V3d radians(0.0, 0.0, 0.0);
    Imath::extractEulerXYZ(frame, radians);
    return radians * kDegreesPerRadian;
}

// The length of one axis blended between the two frames, in single precision; a NaN
// passes the clamp unchanged.
double blendedAxisScale(const Imath::M44d& lo, const Imath::M44d& hi, int row, float weight) {
    const double loScale = frameRow(lo, row).length();
    const double hiScale = frameRow(hi, row).length();
    const float scale =
        static_cast<float>(static_cast<double>(1.0f - weight) * loScale + static_cast<double>(weight) * hiScale);
    if (scale < kMinAxisScale) {
        return kMinAxisScale;
    }
    return scale > kMaxAxisScale ? kMaxAxisScale : scale;
}

Imath::V3d outputScaleOf(const std::vector<Imath::M44d>& frames, const ControlIndex& index) {
    const Imath::M44d& lo = frames[index.lo];
    const Imath::M44d& hi = frames[index.hi];
    return Imath::V3d(1.0, blendedAxisScale(lo, hi, 1, index.weight), blendedAxisScale(lo, hi, 2, index.weight));
}

void evaluateTransform(const evaluateTransforms& body, int i) {
    const float u = normalisedIndex(i, body.numTransform);
    const float p = chainParameter(body, u);
    const ControlIndex index = controlIndexAt(p, body.numControls, body.controlFrames.size());

    const Imath::V3d tangent = body.path.tangentAt(p);
    Imath::V3d position = body.path.pointAt(p);
    const Imath::M44d frame = frameAlongTangent(blendedRotation(body.controlFrames, index), tangent);
    if (i != 0) {
        position += waveOffset(body, i, u, frame);
    }

    body.outputTranslate[i] = position;
    body.outputRotate[i] = eulerDegrees(frame);
    body.outputScale[i] = outputScaleOf(body.controlFrames, index);
}

}  // namespace

void evaluateTransforms::operator()(const tbb::blocked_range<int>& indices) const {
    for (int i = indices.begin(); i != indices.end(); ++i) {
        evaluateTransform(*this, i);
    }
}

void evaluateTransformsInParallel(const evaluateTransforms& body) {
    if (body.numTransform > 0) {
        tbb::parallel_for(tbb::blocked_range<int>(0, body.numTransform, 1), body, tbb::auto_partitioner());
    }
}
