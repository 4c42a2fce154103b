#pragma once
#include <cstdint>

// The result of run and checkAttributes.
enum GxStatus : std::int32_t {
    kSuccess = 0,         // completed, or left early without a fault
    kFailure = 1,         // stopped at a fault after exactly one reported message
    kNotImplemented = 2,  // the base checkAttributes: the node has no check of its own
};
