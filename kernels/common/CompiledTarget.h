#pragma once
// Included only by sources compiled once per instruction set. The copy's namespace is
// named after the instruction set the compiler was told to target, so a copy cannot
// land in another copy's namespace, and a later instruction set leaking into a copy
// stops the build.
//
// Keep these sources to C library calls and code inside the copy's namespace: an inline
// function or template from a shared C++ header would be emitted with this copy's
// instructions, and the linker may keep that version for every caller.
#include "kernels/common/KernelTargets.h"

#if defined(__AVX2__)
#error "there is no AVX2 copy: build the AVX copy with -mavx alone"
#elif defined(__AVX__)
#define GX_KERNEL_TARGET avx
#elif defined(__SSE4_2__)
#error "the SSE4 copy stays within SSE4.1: build it with -msse4.1"
#elif defined(__SSE4_1__)
#define GX_KERNEL_TARGET sse4
#elif defined(__SSE3__)
#error "the SSE2 copy stays within SSE2: build it with -msse2"
#elif defined(__SSE2__)
#define GX_KERNEL_TARGET sse2
#else
#error "kernel copies need at least SSE2"
#endif
