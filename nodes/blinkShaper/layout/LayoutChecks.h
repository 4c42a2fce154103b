#pragma once
// The checks of an eye's parsed vertex layout, made before anything of it is stored:
// first the size checks, list by list in tag order (the sizeCheck of each row of
// VertexLayoutLists.def); then every vertex index that the rig will keep, against the base
// points.
#include <cstddef>
#include <optional>

#include "nodes/blinkShaper/BlinkShaperMessages.h"
#include "nodes/blinkShaper/layout/VertexLayout.h"

namespace blinkShaper {

// The first failing size check: upInnerLine not empty, every other kRowSize list of
// upInnerLine's size (group lists counted in groups), every kCornerSize list of two entries.
std::optional<RunFault> checkLayoutSizes(const VertexLayout& layout);

// The first stored index outside [0, basePointCount): the flat lists in tag order, then
// the group lists in tag order (every group of a row list, group 0 of a corner group
// list, the only one the rig keeps). Call only on a layout that passed checkLayoutSizes.
std::optional<RunFault> checkLayoutVertices(const VertexLayout& layout, std::size_t basePointCount);

}  // namespace blinkShaper
