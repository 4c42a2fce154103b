#pragma once
// The names and map keys of the eyelid node's attributes. A key is the node word, the
// sub-node and the attribute name joined by two underscores; the children of eyesData
// keep the sub-node "eyes" and do not carry the compound's name. The names are what
// the solver passes to findPlug and child lookups.

namespace blinkShaper {

namespace name {

constexpr const char* kMeshBase = "meshBase";
constexpr const char* kEyesData = "eyesData";
constexpr const char* kTime = "time";
constexpr const char* kSoftRegion = "softRegion";

// The children of eyesData, in declaration order.
constexpr const char* kEyeEnvelope = "eyeEnvelope";
constexpr const char* kOpenEyeCurve = "openEyeCurve";
constexpr const char* kOpenEyeBaseCurve = "openEyeBaseCurve";
constexpr const char* kOverOpenEyeCurve = "overOpenEyeCurve";
constexpr const char* kCloseOuterCurve = "closeOuterCurve";
constexpr const char* kOpenOuterCurve = "openOuterCurve";
constexpr const char* kOverOpenOuterCurve = "overOpenOuterCurve";
constexpr const char* kNurbsSphere = "nurbsSphere";
constexpr const char* kCenterEye = "centerEye";
constexpr const char* kSmoothOuter = "smoothOuter";
constexpr const char* kCloseEye = "closeEye";
constexpr const char* kCloseLine = "closeLine";
constexpr const char* kVertices = "vertices";
constexpr const char* kUpperCurve = "upperCurve";
constexpr const char* kUpperMountSize = "upperMountSize";
constexpr const char* kUpperOuter = "upperOuter";
constexpr const char* kLowerCurve = "lowerCurve";
constexpr const char* kLowerMountSize = "lowerMountSize";
constexpr const char* kLowerOuter = "lowerOuter";
constexpr const char* kOverDirectionOffset = "overDirectionOffset";
constexpr const char* kStartLine = "startLine";
constexpr const char* kMovableCurves = "movableCurves";

}  // namespace name

namespace key {

constexpr const char* kMeshBase = "blinkShaper__meshBase";
constexpr const char* kEyesData = "blinkShaper__eyes__eyesData";
constexpr const char* kTime = "blinkShaper__eyes__time";
constexpr const char* kSoftRegion = "blinkShaper__softRegion__softRegion";

// The children of eyesData: keys inside each element map of the compound.
constexpr const char* kEyeEnvelope = "blinkShaper__eyes__eyeEnvelope";
constexpr const char* kOpenEyeCurve = "blinkShaper__eyes__openEyeCurve";
constexpr const char* kOpenEyeBaseCurve = "blinkShaper__eyes__openEyeBaseCurve";
constexpr const char* kOverOpenEyeCurve = "blinkShaper__eyes__overOpenEyeCurve";
constexpr const char* kCloseOuterCurve = "blinkShaper__eyes__closeOuterCurve";
constexpr const char* kOpenOuterCurve = "blinkShaper__eyes__openOuterCurve";
constexpr const char* kOverOpenOuterCurve = "blinkShaper__eyes__overOpenOuterCurve";
constexpr const char* kNurbsSphere = "blinkShaper__eyes__nurbsSphere";
constexpr const char* kCenterEye = "blinkShaper__eyes__centerEye";
constexpr const char* kSmoothOuter = "blinkShaper__eyes__smoothOuter";
constexpr const char* kCloseEye = "blinkShaper__eyes__closeEye";
constexpr const char* kCloseLine = "blinkShaper__eyes__closeLine";
constexpr const char* kVertices = "blinkShaper__eyes__vertices";
constexpr const char* kUpperCurve = "blinkShaper__eyes__upperCurve";
constexpr const char* kUpperMountSize = "blinkShaper__eyes__upperMountSize";
constexpr const char* kUpperOuter = "blinkShaper__eyes__upperOuter";
constexpr const char* kLowerCurve = "blinkShaper__eyes__lowerCurve";
constexpr const char* kLowerMountSize = "blinkShaper__eyes__lowerMountSize";
constexpr const char* kLowerOuter = "blinkShaper__eyes__lowerOuter";
constexpr const char* kOverDirectionOffset = "blinkShaper__eyes__overDirectionOffset";
constexpr const char* kStartLine = "blinkShaper__eyes__startLine";
constexpr const char* kMovableCurves = "blinkShaper__eyes__movableCurves";

}  // namespace key

}  // namespace blinkShaper
