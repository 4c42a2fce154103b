#include "nodes/splineChain/controls/ControlFrames.h"

#include <ImathMatrixAlgo.h>
#include <ImathQuat.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "nodes/splineChain/ChainThresholds.h"
#include "nodes/splineChain/controls/FrameRows.h"

namespace splineChain {

namespace {

double autoTangentWeight(const std::vector<double>& denseAutoTangents, std::size_t k) {
    return k < denseAutoTangents.size() ? denseAutoTangents[k] : 1.0;
}

// The angle between two successive chords, in [0, pi]; 0 when either chord is too short
// to say (NaN lengths included). Kept in single precision on purpose.
float bendAngle(const Imath::V3d& lastChord, const Imath::V3d& previousChord) {
    const double lengths = lastChord.length() * previousChord.length();
    if (!(lengths > threshold::kBendChordProduct)) {
        return 0.0f;
    }
    const double cosine = std::clamp((lastChord ^ previousChord) / lengths, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine));
}

// The tip's chain direction: along the last chord, carried further by tipRotation times
// the chain's final bend, in the sense the chain turned away from the previous X axis.
// A two-control chain has no chord before the last one, so it has no bend to continue.
Imath::V3d tipDirection(const std::vector<Imath::M44d>& frames, std::size_t k, const Imath::V3d& previousX,
                        double tipRotation) {
    const Imath::V3d lastChord = framePosition(frames[k]) - framePosition(frames[k - 1]);
    float bend = 0.0f;
    if (k >= 2) {
        bend = bendAngle(lastChord, framePosition(frames[k - 1]) - framePosition(frames[k - 2]));
    }
    const float turnAngle = static_cast<float>(static_cast<double>(bend) * tipRotation);

    Imath::Quatd turn;
    turn.setAxisAngle(lastChord % previousX, -static_cast<double>(turnAngle));
    return lastChord.normalized() * turn.toMatrix44();
}

// Where control k's automatic X axis points: an inner control along the chord joining its
// neighbours, the tip along its (turned) last chord.
Imath::V3d chainDirection(const std::vector<Imath::M44d>& frames, std::size_t k, const Imath::V3d& previousX,
                          double tipRotation) {
    if (k + 1 < frames.size()) {
        return (framePosition(frames[k + 1]) - framePosition(frames[k - 1])).normalized();
    }
    return tipDirection(frames, k, previousX, tipRotation);
}

// The control's frame with its orientation slerped towards the automatic frame's by
// weight; each axis keeps the control's own length, the position stays where it is.
// Both quaternions come from the scaled matrices as they stand.
Imath::M44d blendOrientation(const Imath::M44d& own, const Imath::M44d& automatic, double weight) {
    const Imath::Quatd blended = Imath::slerp(Imath::extractQuat(own), Imath::extractQuat(automatic), weight);
    const Imath::M44d rotation = blended.toMatrix44();

    Imath::M44d frame;
    for (int row = 0; row < 3; ++row) {
        const Imath::V3d axis = frameRow(rotation, row).normalized() * frameRow(own, row).length();
        frame[row][0] = axis.x;
        frame[row][1] = axis.y;
        frame[row][2] = axis.z;
        frame[row][3] = 0.0;
    }
    const Imath::V3d position = framePosition(own);
    frame[3][0] = position.x;
    frame[3][1] = position.y;
    frame[3][2] = position.z;
    frame[3][3] = 1.0;
    return frame;
}

// Control k's automatic frame (k >= 1): frame k - 1, as already turned, rotated so that
// its X axis follows the chain at k.
Imath::M44d automaticFrame(const std::vector<Imath::M44d>& frames, std::size_t k, double tipRotation) {
    const Imath::V3d previousX = frameXAxis(frames[k - 1]);
    const Imath::V3d direction = chainDirection(frames, k, previousX, tipRotation);

    Imath::Quatd alongChain;
    alongChain.setRotation(previousX, direction);
    return frames[k - 1] * alongChain.toMatrix44();
}

}  // namespace

std::vector<Imath::M44d> computeControlFrames(const std::vector<Imath::M44d>& controlMatrices,
                                              const Imath::M44d& parentInverseMatrix,
                                              const std::vector<double>& denseAutoTangents, double tipRotation) {
    std::vector<Imath::M44d> frames;
    frames.reserve(controlMatrices.size());
    for (const Imath::M44d& control : controlMatrices) {
        frames.push_back(control * parentInverseMatrix);
    }

    // In order: each automatic frame starts from its predecessor's final one.
    for (std::size_t k = 1; k < frames.size(); ++k) {
        const double weight = autoTangentWeight(denseAutoTangents, k);
        if (weight < threshold::kAutoTangentWeight) {
            continue;
        }
        frames[k] = blendOrientation(frames[k], automaticFrame(frames, k, tipRotation), weight);
    }
    return frames;
}

}  // namespace splineChain
