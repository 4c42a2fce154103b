// The curve pass: lid curves onto the eyeball sphere, the keys and the start line.
#include "nodes/blinkShaper/CurvePass.h"

#include <maya/MDagPath.h>
#include <maya/MFnDagNode.h>
#include <maya/MNurbsIntersector.h>

#include "nodes/blinkShaper/BlinkShaperKeys.h"
#include "nodes/blinkShaper/BlinkShaperMessages.h"
#include "nodes/blinkShaper/EyelidThresholds.h"
#include "nodes/blinkShaper/LaidOutRig.h"
#include "nodes/blinkShaper/LidCurveReading.h"
#include "nodes/blinkShaper/ReportInfo.h"
#include "nodes/blinkShaper/SphereProjection.h"
#include "nodes/blinkShaper/StartLine.h"
#include "runtime/AttributeFetch.h"
#include "runtime/ReportError.h"

namespace blinkShaper {

namespace {

// The intersector of the eye's sphere, made with the inverse of the world matrix of
// the node connected to the eye's nurbsSphere plug. False after the line-150 assert.
bool createIntersector(const EyelidCall& call, MFnDependencyNode& node, MPlug& elementPlug,
                       const GxNurbsSurface& sphere, MNurbsIntersector& intersector) {
    const MObject sphereNode = elementPlug.child(node.attribute(name::kNurbsSphere)).source().node();
    MDagPath path;
    MFnDagNode(sphereNode).getPath(path);
    MObject surface = sphere.value;
    if (intersector.create(surface, path.inclusiveMatrixInverse())) return true;
    reportAssert(call.node, text::kRunSource, text::kIntersectorLine, text::kIntersectorFailedText);
    return false;
}

// Stores the start line and the lid blocks through the middle columns' lid pointers.
// False after the line-151 fault, with the blocks and startLine left as they were.
bool storeLidShape(const EyelidCall& call, int eye, EyeRig& rig) {
    const auto middle = static_cast<std::size_t>(middleColumn(rig.columnCount));
    EyelidColumn& upper = rig.upperColumns[middle];
    EyelidColumn& lower = rig.lowerColumns[middle];
    const LidShapeResult result = computeLidShape(upper, lower, rig.overDirectionOffset);
    if (result.fault != LidShapeFault::kNone) {
        reportAssert(call.node, text::kRunSource, text::kStartLineLine,
                     result.fault == LidShapeFault::kNoUpperOpenBaseTravel ? formatStartLineNoUpperTravel(eye)
                                                                           : formatStartLineNotFinite(eye));
        return false;
    }
    rig.startLine = result.shape.startLine;
    upper.lid->overOpenDrive = result.shape.upperOverOpenDrive;
    lower.lid->overOpenDrive = result.shape.lowerOverOpenDrive;
    upper.lid->overDirection = result.shape.upperOverDirection;
    lower.lid->overDirection = result.shape.lowerOverDirection;
    return true;
}

// Stages 4 to 8 for an eye that goes on.
bool computeEye(const EyelidCall& call, int eye, EyeRig& rig, const GxNurbsSurface& sphere, bool movableCurves,
                const std::vector<Imath::V3d>& basePoints) {
    MFnDependencyNode node(call.node);
    MPlug elementPlug = node.findPlug(name::kEyesData).elementByPhysicalIndex(static_cast<unsigned int>(eye));
    WorkingCurves curves;
    const MStatus status = readWorkingCurves(node, elementPlug, rig, basePoints, movableCurves, curves);
    if (!status) {
        reportAssert(call.node, text::kRunSource, text::kCurveReadLine, status.errorString().asChar());
        return false;
    }
    MNurbsIntersector intersector;
    if (!createIntersector(call, node, elementPlug, sphere, intersector)) return false;
    rig.keysComputed = false;  // the keys change now; the lid shape may still fail
    projectEyeContour(rig, intersector, curves);
    if (!storeLidShape(call, eye, rig)) return false;
    rig.keysComputed = true;
    const auto startLine =
        fetchAttribute<GxDouble>(call.eyes[static_cast<std::size_t>(eye)], key::kStartLine, call.node);
    if (!startLine) return false;
    startLine->value = static_cast<double>(rig.startLine);
    return true;
}

bool visitEye(const EyelidCall& call, int eye, std::vector<EyeRig>& rigs, const std::vector<Imath::V3d>& basePoints) {
    const AttributeMap& values = call.eyes[static_cast<std::size_t>(eye)];
    const auto envelope = fetchAttribute<GxBoolean>(values, key::kEyeEnvelope, call.node);
    if (!envelope) return false;
    if (!envelope->value) return true;
    const auto movableCurves = fetchAttribute<GxBoolean>(values, key::kMovableCurves, call.node);
    if (!movableCurves) return false;
    EyeRig* rig = laidOutRig(rigs, eye);
    if (!rig) return true;
    if (!movableCurves->value && !call.cacheGateOpen && rig->keysComputed) return true;
    const auto sphere = fetchAttribute<GxNurbsSurface>(values, key::kNurbsSphere, call.node);
    if (!sphere) return false;
    if (sphere->value.isNull()) {
        reportInfo(formatNullSphere(eye));
        return true;
    }
    return computeEye(call, eye, *rig, *sphere, movableCurves->value, basePoints);
}

}  // namespace

bool runCurvePass(const EyelidCall& call, std::vector<EyeRig>& rigs, const std::vector<Imath::V3d>& basePoints) {
    for (int eye = 0; eye < call.eyeCount; ++eye)
        if (!visitEye(call, eye, rigs, basePoints)) return false;
    return true;
}

}  // namespace blinkShaper
