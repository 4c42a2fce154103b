// The eyelid node's attribute table.
#include "nodes/blinkShaper/BlinkShaperAttributes.h"

#include "nodes/blinkShaper/BlinkShaperKeys.h"

namespace blinkShaper {

// clang-format off
// name, key, type, output, keyable, hidden, array, dataArray, default, hasMin, min, hasMax, max
const AttributeRow kTopLevelAttributes[kTopLevelCount] = {
    {name::kMeshBase,   key::kMeshBase,   kMesh,     false, false, false, false, false, 0, false, 0, false, 0},
    {name::kEyesData,   key::kEyesData,   kCompound, false, false, false, true,  false, 0, false, 0, false, 0},
    {name::kTime,       key::kTime,       kFloat,    false, false, true,  false, false, 0, false, 0, false, 0},
    {name::kSoftRegion, key::kSoftRegion, kInt,      false, false, true,  true,  true,  0, false, 0, false, 0},
};

// Only startLine is an output among these rows; it is the value the curve pass writes back per
// eye. Limits apply only where their flag is set: closeEye gets 0 to 1, closeLine -1 to 1, and
// upperMountSize and lowerMountSize a minimum of 0 with no maximum. smoothOuter defaults to 3, and
// upperOuter and lowerOuter to 1. vertices is the one hidden data-array row here, as softRegion is
// at the top level. The array bound is kEyeChildCount, so a 23rd row fails to compile, while a
// missing one would be zero-filled.
const AttributeRow kEyeAttributes[kEyeChildCount] = {
    {name::kEyeEnvelope,         key::kEyeEnvelope,         kBoolean,      false, false, false, false, false, 0, false, 0,  false, 0},
    {name::kOpenEyeCurve,        key::kOpenEyeCurve,        kNurbsCurve,   false, false, false, false, false, 0, false, 0,  false, 0},
    {name::kOpenEyeBaseCurve,    key::kOpenEyeBaseCurve,    kNurbsCurve,   false, false, false, false, false, 0, false, 0,  false, 0},
    {name::kOverOpenEyeCurve,    key::kOverOpenEyeCurve,    kNurbsCurve,   false, false, false, false, false, 0, false, 0,  false, 0},
    {name::kCloseOuterCurve,     key::kCloseOuterCurve,     kNurbsCurve,   false, false, false, false, false, 0, false, 0,  false, 0},
    {name::kOpenOuterCurve,      key::kOpenOuterCurve,      kNurbsCurve,   false, false, false, false, false, 0, false, 0,  false, 0},
    {name::kOverOpenOuterCurve,  key::kOverOpenOuterCurve,  kNurbsCurve,   false, false, false, false, false, 0, false, 0,  false, 0},
    {name::kNurbsSphere,         key::kNurbsSphere,         kNurbsSurface, false, false, false, false, false, 0, false, 0,  false, 0},
    {name::kCenterEye,           key::kCenterEye,           kVector,       false, false, false, false, false, 0, false, 0,  false, 0},
    {name::kSmoothOuter,         key::kSmoothOuter,         kInt,          false, true,  false, false, false, 3, false, 0,  false, 0},
    {name::kCloseEye,            key::kCloseEye,            kDouble,       false, true,  false, false, false, 0, true,  0,  true,  1},
    {name::kCloseLine,           key::kCloseLine,           kDouble,       false, true,  false, false, false, 0, true,  -1, true,  1},
    {name::kVertices,            key::kVertices,            kInt,          false, false, true,  true,  true,  0, false, 0,  false, 0},
    {name::kUpperCurve,          key::kUpperCurve,          kNurbsCurve,   false, false, false, false, false, 0, false, 0,  false, 0},
    {name::kUpperMountSize,      key::kUpperMountSize,      kDouble,       false, true,  false, false, false, 0, true,  0,  false, 0},
    {name::kUpperOuter,          key::kUpperOuter,          kDouble,       false, true,  false, false, false, 1, false, 0,  false, 0},
    {name::kLowerCurve,          key::kLowerCurve,          kNurbsCurve,   false, false, false, false, false, 0, false, 0,  false, 0},
    {name::kLowerMountSize,      key::kLowerMountSize,      kDouble,       false, true,  false, false, false, 0, true,  0,  false, 0},
    {name::kLowerOuter,          key::kLowerOuter,          kDouble,       false, true,  false, false, false, 1, false, 0,  false, 0},
    {name::kOverDirectionOffset, key::kOverDirectionOffset, kDouble,       false, false, false, false, false, 0, false, 0,  false, 0},
    {name::kStartLine,           key::kStartLine,           kDouble,       true,  false, false, false, false, 0, false, 0,  false, 0},
    {name::kMovableCurves,       key::kMovableCurves,       kBoolean,      false, false, false, false, false, 0, false, 0,  false, 0},
};
// clang-format on

AttributeDecl declarationOf(const AttributeRow& row) {
    // Name, key, type and output direction go to the constructor; every other field below is
    // copied from the row or fixed.
    AttributeDecl declaration(row.name, row.key, row.type, row.isOutput);
    declaration.keyable = row.keyable;
    declaration.hidden = row.hidden;
    declaration.isArray = row.isArray;
    // No row column covers indexing, so every declaration is non-indexed.
    declaration.indexed = false;
    declaration.dataArray = row.dataArray;
    // Only the first component gets the row's default; the rest stay as the constructor left them,
    // so smoothOuter's 3 lands in defaultValue[0] alone.
    declaration.defaultValue[0] = row.defaultValue;
    // A limit's value is copied only when its flag is set, so closeLine yields minValue[0] = -1
    // and maxValue[0] = 1, while meshBase's zero limits are never written and its hasMin and
    // hasMax stay as constructed.
    if (row.hasMin) {
        declaration.hasMin = true;
        declaration.minValue[0] = row.minValue;
    }
    if (row.hasMax) {
        declaration.hasMax = true;
        declaration.maxValue[0] = row.maxValue;
    }
    // Returned without children; declareAttributes attaches the eye declarations to the compound
    // row itself.
    return declaration;
}

}  // namespace blinkShaper
