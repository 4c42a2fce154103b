#pragma once
// Control frames: the control matrices taken into the node's parent space and turned
// towards the chain, one frame per control.
//
// Rows 0 to 2 of a frame are the control's axes (their lengths are its scales along
// them), row 3 its position; points are row vectors, p x M.
#include <ImathMatrix.h>

#include <vector>

namespace splineChain {

// Frame i starts as controlMatrices[i] x parentInverseMatrix. Every control but the
// first is then slerped by its auto-tangent weight from its own orientation towards
// an automatic frame: the previous (already turned) frame rotated so that its X axis
// follows the chain; the tip's automatic X axis is carried on past the last chord by
// tipRotation times the chain's final bend. Each axis keeps its own length and the
// position is never moved. A weight below 0.00001 leaves the control untouched; a
// missing weight counts as 1, the dense default.
std::vector<Imath::M44d> computeControlFrames(const std::vector<Imath::M44d>& controlMatrices,
                                              const Imath::M44d& parentInverseMatrix,
                                              const std::vector<double>& denseAutoTangents, double tipRotation);

}  // namespace splineChain
