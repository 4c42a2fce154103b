#pragma once
// A point or vector as the vector kernels take and return it: three doubles, 24 bytes, so
// an array of points reads x, y, z of point 0, then of point 1, and so on.
//
// Deliberately without member initialisers: those would give it a constructor, inline
// code that every instruction-set copy emits and of which the linker may keep the AVX one
// for all callers. Initialise it with braces: KernelPoint p = {0.0, 0.0, 0.0};
namespace kernels::blinkShaper {

struct KernelPoint {
    double x;
    double y;
    double z;
};

static_assert(sizeof(KernelPoint) == 24, "an array of points has 24 bytes per point");

}  // namespace kernels::blinkShaper
