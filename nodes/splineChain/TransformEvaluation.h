#pragma once
// The output transforms of the curve chain: where each of numTransform transforms sits
// on the path, how it is turned and scaled. Computed in parallel, one index per task.
#include "SplinePath.h"

#include <ImathMatrix.h>
#include <ImathVec.h>
#include <tbb/blocked_range.h>

#include <cstdint>
#include <vector>

// The parallel loop's body. It holds its inputs and outputs by reference; for every
// index i of a range it writes element i of the three outputs and nothing else, so
// pieces of one range may run on any threads at once. Its inputs must not change while
// it runs, and the outputs must already hold numTransform elements.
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
//
// Needs at least two control frames and a path built through them. numControls names
// the controls that give rotation and scale; values outside [2, number of frames] are
// held to that range. Nonfinite inputs give NaN results, never a stray index.
struct evaluateTransforms {
    const std::int32_t& numTransform;
    const double& stretch;
    const std::vector<Imath::M44d>& controlMatrices;  // only their count is read
    const std::vector<float>& densePins;
    const SplinePath& path;
    const double& move;
    const double& baseLength;
    const double& curveLength;  // path.lengthAt(1.0f)
    const double& reverse;
    const double& squash;
    const std::int32_t& numControls;
    const std::vector<Imath::M44d>& controlFrames;
    const double& waveFrequency;
    const double& waveOffset;
    const double& waveAmplitude;
    std::vector<Imath::V3d>& outputTranslate;
    std::vector<Imath::V3d>& outputRotate;
    std::vector<Imath::V3d>& outputScale;

    void operator()(const tbb::blocked_range<int>& indices) const;
};

// Runs the body over every index from 0 to numTransform on TBB's threads and waits for
// it; nothing happens when numTransform is not above 0.
void evaluateTransformsInParallel(const evaluateTransforms& body);
