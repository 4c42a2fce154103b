#pragma once
// Runs a case the way the host would: builds the scene, loads the library and creates the
// node, lays the case's values over the map built from the declarations, fills the
// deformer record and calls the operations in order.
#include "CaseFile.h"

namespace gxhost {

// Runs `input` on a fresh scene and message log and returns the result document
// (ResultWriter.h). Throws CaseError for a fault of the case, a library that cannot be
// loaded included; the statuses the node returns are part of the result.
Json runCase(const Case& input);

}  // namespace gxhost
