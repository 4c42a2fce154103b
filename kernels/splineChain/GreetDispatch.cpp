/*
 * Runs the greet entry of whichever copy's table suits this processor's level.
 */
#include "kernels/splineChain/GreetDispatch.h"

#include "kernels/common/TargetDispatch.h"
#include "kernels/splineChain/GreetKernel.h"

namespace kernels::splineChain {

void greetDispatch() { copyForThisProcessor(kGreetCopies).greet(); }

}  // namespace kernels::splineChain
