#pragma once
// The output transforms of the curve chain: where each of numTransform transforms sits
// on the path, how it is turned and scaled. Computed in parallel, one index per task.
//
// For transform i, u = i / (numTransform - 1) (0 for a lone transform) sets a chain
// parameter: the plain placement lays the transforms baseLength along the path from
// its start (reverse 0) or so that they end at its end (reverse 1), slid by move; the
// pinned placement (used by stretch) keeps each pinned control's transforms on its
// span of the path; squash pulls everything towards the start (or the end when
// reversed). The frame is slerped between the two controls around that parameter and
// turned so that its X axis follows the path; the wave offsets it along its Y and Z
// axes; the Y and Z scales come from the controls' axis lengths, clamped to
// [0.01f, 10]. Rotations are XYZ Euler angles in degrees.
#include <ImathMatrix.h>
#include <ImathVec.h>
#include <tbb/blocked_range.h>

#include <cstdint>
#include <vector>

#include "nodes/splineChain/path/SplinePath.h"
#include "nodes/splineChain/transforms/ChainPlacement.h"

namespace splineChain {

// The helix around the chain: transform i is offset by amplitude x u along its frame's
// Y and Z axes, at the angle frequency x i - offset. Transform 0 is never offset.
struct Wave {
    double frequency = 0.0;
    double offset = 0.0;
    double amplitude = 0.0;
};

// The transforms' settings, by value.
struct TransformSettings {
    ChainPlacement placement;
    double squash = 0.0;
    // The controls that give rotation and scale; values outside [2, number of frames] are
    // held to that range.
    std::int32_t numControls = 0;
    Wave wave;
};

// What the transforms are laid on, held by reference: none of it may change while the
// loop runs. Needs at least two control frames and a path built through them.
struct LaidChain {
    const SplinePath& path;
    const std::vector<Imath::M44d>& controlFrames;
    const std::vector<float>& densePins;  // one pin weight per control; past its end a control is pinned
};

// Where the loop writes; each vector must already hold numTransform elements.
struct TransformOutputs {
    std::vector<Imath::V3d>* translate = nullptr;
    std::vector<Imath::V3d>* rotate = nullptr;
    std::vector<Imath::V3d>* scale = nullptr;
};

// The parallel loop's body. For every index i of a range it writes element i of the
// three outputs and nothing else, so pieces of one range may run on any threads at
// once. Nonfinite inputs give NaN results, never a stray index.
struct TransformLoop {
    TransformSettings settings;
    LaidChain chain;
    TransformOutputs outputs;

    void operator()(const tbb::blocked_range<int>& indices) const;
};

// Runs the body over every index from 0 to numTransform on TBB's threads and waits for
// it; nothing happens when numTransform is not above 0.
void evaluateTransformsInParallel(const TransformLoop& loop);

}  // namespace splineChain
