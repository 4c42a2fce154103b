#pragma once
// Filling one eye's rig from its values and its checked vertex layout.
#include <ImathVec.h>

#include "nodes/blinkShaper/EyeRig.h"
#include "nodes/blinkShaper/VertexLayout.h"

namespace blinkShaper {

// The eye's scalar settings as the host passes them (doubles).
struct EyeSettings {
    Imath::V3d centerEye{0.0, 0.0, 0.0};
    double upperMountSize = 0.0;
    double lowerMountSize = 0.0;
    double overDirectionOffset = 0.0;
};

// Stores the settings (the doubles rounded to float, centerEye kept whole) and makes
// the lower block's isUpper false.
void storeEyeSettings(EyeRig& rig, const EyeSettings& settings);

// Sizes both rows to the layout's N columns, points every column at its row's block,
// sizes the corners to two and copies the vertex fields: column k from entry (group) k
// of its row's lists, each corner from its two-entry list and group 0 of its two group
// lists (an empty group list leaves the corner's group empty). The layout must have
// passed checkLayoutSizes.
void buildEyeRows(EyeRig& rig, const VertexLayout& layout);

}  // namespace blinkShaper
