#pragma once
// The host's deformer record, passed to run for one call.
#include <ImathMatrix.h>
#include <ImathVec.h>

#include <vector>

struct DeformAttributes {
    bool enabled = false;            // deform the points in this call
    std::vector<Imath::V3d> points;  // the mesh's points in its own space, read and written
    Imath::M44d matrix;              // carries points into world space (identity by default)
    float* weights = nullptr;        // one weight per point, owned by the host
};
