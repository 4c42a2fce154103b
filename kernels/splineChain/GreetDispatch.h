#pragma once
// Nothing in the library calls the greeting; it is carried, not used.

namespace kernels::splineChain {

// Runs greet of the copy for this processor's level (common/TargetDispatch.h), probing
// the processor on the first call only; aborts for a negative level.
void greetDispatch();

}  // namespace kernels::splineChain
