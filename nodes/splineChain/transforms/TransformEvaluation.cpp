#include "nodes/splineChain/transforms/TransformEvaluation.h"

#include <ImathMatrixAlgo.h>
#include <ImathQuat.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>

#include "nodes/splineChain/ChainThresholds.h"
#include "nodes/splineChain/controls/FrameRows.h"

namespace splineChain {

namespace {

// The radians-to-degrees factor of the output rotations, written out to six figures:
// not 180 / pi.
constexpr double kDegreesPerRadian = 57.2958;
constexpr float kMinAxisScale = 0.01f;
constexpr float kMaxAxisScale = 10.0f;

// A pin weight of the controls; one past the dense array counts as pinned, its default.
float pinWeight(const std::vector<float>& densePins, std::size_t j) {
    return j < densePins.size() ? densePins[j] : 1.0f;
}

// The knots of the pinned placement, one per control: knot j is j / (n - 1), the
// parameter of control j, for a fully pinned control and the previous knot for an
// unpinned one, blended by the pin weight in between.
struct PinnedKnots {
    const std::vector<float>& densePins;
    float lastIndex;  // n - 1

    float after(float previousKnot, std::size_t j) const {
        const float pin = pinWeight(densePins, j);
        return (1.0f - pin) * previousKnot + (static_cast<float>(j) / lastIndex) * pin;
    }
};

// The span of knots that holds u, and u's place inside it.
struct KnotSpan {
    float lower = 0.0f;
    float upper = 0.0f;
    float weight = 0.0f;
};

// Past the last knot the span closes on (last knot, 0) with weight 0: the transform
// stays on the last knot.
KnotSpan findKnotSpan(const LaidChain& chain, float u) {
    const std::size_t count = chain.controlFrames.size();
    const PinnedKnots knots{chain.densePins, static_cast<float>(static_cast<long long>(count) - 1)};
    const float firstKnot = knots.after(0.0f, 0);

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
        knot = knots.after(knot, j + 1);
        span.upper = knot;
        if (!(u >= span.upper)) {
            span.weight = (u - span.lower) / (span.upper - span.lower);
            return span;
        }
    }
}

// The parameter at the arc length interpolated across the knot span, slid by move.
float pinnedParameter(const LaidChain& chain, const ChainPlacement& placement, float u) {
    const KnotSpan span = findKnotSpan(chain, u);
    const float lowerLength = static_cast<float>(chain.path.lengthAt(span.lower));
    const float upperLength = static_cast<float>(chain.path.lengthAt(span.upper));
    const float length = (upperLength - lowerLength) * span.weight + lowerLength;
    const float movedLength = static_cast<float>(static_cast<double>(length) + placement.move);
    return chain.path.parameterAt(movedLength);
}

float plainParameter(const SplinePath& path, const ChainPlacement& placement, float u) {
    const double fromStart = static_cast<double>(u) * placement.baseLength + placement.move;
    const double fromEnd = (placement.curveLength - placement.baseLength) + fromStart;
    return path.parameterAt((1.0 - placement.reverse) * fromStart + fromEnd * placement.reverse);
}

// Held to [0, 1]; a NaN (from nonfinite inputs) counts as the start, so that it can
// neither reach the path's segment index nor the control index.
float clampParameter(float p) {
    if (!(p >= 0.0f)) {
        return 0.0f;
    }
    return p > 1.0f ? 1.0f : p;
}

float chainParameter(const TransformSettings& settings, const LaidChain& chain, float u) {
    const ChainPlacement& placement = settings.placement;
    const double stretch = placement.stretch;
    const double reverse = placement.reverse;
    const double squash = settings.squash;
    const float pinned = stretch > threshold::kPinnedStretch ? pinnedParameter(chain, placement, u) : 0.0f;
    const float plain = plainParameter(chain.path, placement, u);
    // squash x 0, not 0: a nonfinite squash makes the target NaN whatever reverse is, and
    // so the chain parameter the start.
    const float squashTarget = static_cast<float>(reverse * squash + (1.0 - reverse) * (squash * 0.0));
    const double stretched = static_cast<double>(pinned) * stretch + (1.0 - stretch) * plain;
    return clampParameter(static_cast<float>(squashTarget + (1.0 - squash) * stretched));
}

// The two neighbouring control frames around a chain parameter and the blend between.
struct ControlIndex {
    int lo = 0;
    int hi = 0;
    float weight = 0.0f;
};

// p must lie in [0, 1]. The bias below numControls - 1 keeps p = 1 inside the last span.
ControlIndex controlIndexAt(float p, std::int32_t numControls, const std::vector<Imath::M44d>& frames) {
    const int frameCount = static_cast<int>(std::min<std::size_t>(frames.size(), INT_MAX));
    const int controls = std::max(2, std::min(numControls, frameCount));
    const int lastControl = controls - 1;

    const float scaled = static_cast<float>(lastControl) * p;
    const float upperBound = static_cast<float>(static_cast<double>(lastControl) - threshold::kLastSpanBias);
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
Imath::V3d waveOffset(const Wave& wave, int i, float u, const Imath::M44d& frame) {
    const double phase = wave.frequency * static_cast<double>(i) - wave.offset;
    const double alongY = std::cos(phase) * wave.amplitude * static_cast<double>(u);
    const double alongZ = std::sin(phase) * wave.amplitude * static_cast<double>(u);
    return Imath::V3d(0.0, alongY, alongZ) * frame;
}

Imath::V3d eulerDegrees(const Imath::M44d& frame) {
    Imath::V3d radians(0.0, 0.0, 0.0);
    Imath::extractEulerXYZ(frame, radians);
    return radians * kDegreesPerRadian;
}

// The length of one axis blended between the index's two frames, in single precision;
// a NaN passes the clamp unchanged.
double blendedAxisScale(const std::vector<Imath::M44d>& frames, const ControlIndex& index, int row) {
    const double loScale = frameRow(frames[index.lo], row).length();
    const double hiScale = frameRow(frames[index.hi], row).length();
    const float weight = index.weight;
    const float scale =
        static_cast<float>(static_cast<double>(1.0f - weight) * loScale + static_cast<double>(weight) * hiScale);
    if (scale < kMinAxisScale) {
        return kMinAxisScale;
    }
    return scale > kMaxAxisScale ? kMaxAxisScale : scale;
}

Imath::V3d outputScaleOf(const std::vector<Imath::M44d>& frames, const ControlIndex& index) {
    return Imath::V3d(1.0, blendedAxisScale(frames, index, 1), blendedAxisScale(frames, index, 2));
}

void evaluateTransform(const TransformLoop& loop, int i) {
    const TransformSettings& settings = loop.settings;
    const LaidChain& chain = loop.chain;
    const float u = settings.placement.normalisedIndex(i);
    const float p = chainParameter(settings, chain, u);
    const ControlIndex index = controlIndexAt(p, settings.numControls, chain.controlFrames);

    const Imath::V3d tangent = chain.path.tangentAt(p);
    Imath::V3d position = chain.path.pointAt(p);
    const Imath::M44d frame = frameAlongTangent(blendedRotation(chain.controlFrames, index), tangent);
    if (i != 0) {
        position += waveOffset(settings.wave, i, u, frame);
    }

    (*loop.outputs.translate)[i] = position;
    (*loop.outputs.rotate)[i] = eulerDegrees(frame);
    (*loop.outputs.scale)[i] = outputScaleOf(chain.controlFrames, index);
}

}  // namespace

void TransformLoop::operator()(const tbb::blocked_range<int>& indices) const {
    for (int i = indices.begin(); i != indices.end(); ++i) {
        evaluateTransform(*this, i);
    }
}

void evaluateTransformsInParallel(const TransformLoop& loop) {
    if (loop.settings.placement.numTransform > 0) {
        tbb::parallel_for(tbb::blocked_range<int>(0, loop.settings.placement.numTransform, 1), loop,
                          tbb::auto_partitioner());
    }
}

}  // namespace splineChain
