#pragma once
// Filling one eye's rig from its checked vertex layout.
#include "nodes/blinkShaper/layout/VertexLayout.h"
#include "nodes/blinkShaper/records/EyeRig.h"

namespace blinkShaper {

// Sizes both rows to the layout's N columns, points every column at its row's block,
// sizes the corners to two and copies the vertex fields: column k from entry (group) k
// of its row's lists, each corner from its two-entry list and group 0 of its two group
// lists (an empty group list leaves the corner's group empty). The layout must have
// passed checkLayoutSizes.
void buildEyeRows(EyeRig& rig, const VertexLayout& layout);

}  // namespace blinkShaper
