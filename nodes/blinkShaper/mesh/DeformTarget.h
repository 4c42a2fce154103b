#pragma once
// The mesh as the deform stages see it: rest positions in world space, and the deformer
// record's points in their own space (written in place), its per-point weights and its
// matrix between the spaces, with the matrix's inverse. The stages read and write nothing
// else of the record.
#include <ImathMatrix.h>
#include <ImathVec.h>

#include <vector>

#include "runtime/DeformAttributes.h"

namespace blinkShaper {

struct DeformTarget {
    // The inverse is IlmBase's non-throwing one: a singular matrix gives the identity.
    DeformTarget(DeformAttributes& record, const std::vector<Imath::V3d>& restPoints)
        : basePoints(restPoints),
          points(record.points),
          weights(record.weights),
          matrix(record.matrix),
          inverseMatrix(record.matrix.inverse()) {}

    const std::vector<Imath::V3d>& basePoints;  // rest positions, world space
    std::vector<Imath::V3d>& points;            // the record's points, record space
    const float* weights;                       // one per point; null counts every weight as 1
    const Imath::M44d& matrix;                  // record space -> world space
    const Imath::M44d inverseMatrix;            // world space -> record space

    float weight(int vertex) const { return weights ? weights[vertex] : 1.0f; }
    // The point's current position, taken into world space.
    Imath::V3d worldPoint(int vertex) const { return points[vertex] * matrix; }
    // A world-space position taken into the record's space.
    Imath::V3d recordPoint(const Imath::V3d& world) const { return world * inverseMatrix; }
    // A world-space result written outright into the record's space.
    void write(int vertex, const Imath::V3d& world) { points[vertex] = recordPoint(world); }
};

}  // namespace blinkShaper
