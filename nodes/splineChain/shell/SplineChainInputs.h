#pragma once
// The values run takes out of the attribute map, each held until run returns.
#include <maya/MObject.h>

#include <memory>

#include "runtime/AttributeMap.h"
#include "runtime/GxValues.h"

namespace splineChain {

// One member per row of SplineChainAttributes.def, in declaration order, of the row's
// value class: the inputs, then the outputs that run writes in place. Members are
// released in reverse order when the inputs go out of scope.
struct SplineChainInputs {
#define SPLINE_CHAIN_ATTRIBUTE(member, Constant, ValueClass, ...) std::shared_ptr<ValueClass> member;
#include "nodes/splineChain/shell/SplineChainAttributes.def"
};

// Fetches every member in declaration order, stopping at the first fault (reported,
// naming `node`); false then.
bool fetchSplineChainInputs(const AttributeMap& values, const MObject& node, SplineChainInputs& inputs);

// run's three asserts on the control inputs, in order: at least two control matrices,
// then a connected controls group, then a connected template control. Reports the first
// that fails (SplineChainMessages.h) and returns false; true when all hold.
bool controlInputsHold(const SplineChainInputs& inputs, const MObject& node);

}  // namespace splineChain
