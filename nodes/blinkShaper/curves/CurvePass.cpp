// The curve pass: lid curves onto the eyeball sphere, the keys and the start line.
#include "nodes/blinkShaper/curves/CurvePass.h"

#include <maya/MDagPath.h>
#include <maya/MFnDagNode.h>
#include <maya/MNurbsIntersector.h>

#include "nodes/blinkShaper/BlinkShaperMessages.h"
#include "nodes/blinkShaper/EyelidThresholds.h"
#include "nodes/blinkShaper/curves/LidCurveReading.h"
#include "nodes/blinkShaper/curves/SphereProjection.h"
#include "nodes/blinkShaper/curves/StartLine.h"
#include "nodes/blinkShaper/shell/BlinkShaperKeys.h"
#include "nodes/blinkShaper/shell/EyelidInputs.h"
#include "runtime/ReportError.h"

namespace blinkShaper {

namespace {

// The intersector of the eye's sphere, made with the inverse of the world matrix of
// the node connected to the eye's nurbsSphere plug. False after the intersector assert.
bool createIntersector(const EyelidCall& call, const MFnDependencyNode& node, const MPlug& elementPlug,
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
// False after the start-line fault (the keys give no start line), with the blocks
// and startLine left as they were.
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

// Stages 4 to 8 for an eye that goes on, its movableCurves and nurbsSphere in `values`.
bool computeEye(const EyelidCall& call, int eye, EyeRig& rig, EyeValues& values,
                const std::vector<Imath::V3d>& basePoints) {
    const MFnDependencyNode node(call.node);
    const MPlug elementPlug = node.findPlug(name::kEyesData).elementByPhysicalIndex(static_cast<unsigned int>(eye));
    WorkingCurves curves;
    const MStatus status = readWorkingCurves(node, elementPlug, rig, basePoints, values.movableCurves->value, curves);
    if (!status) {
        reportAssert(call.node, text::kRunSource, text::kCurveReadLine, status.errorString().asChar());
        return false;
    }
    MNurbsIntersector intersector;
    if (!createIntersector(call, node, elementPlug, *values.nurbsSphere, intersector)) return false;
    rig.keysComputed = false;  // the keys change now; the lid shape may still fail
    projectEyeContour(rig, intersector, curves);
    if (!storeLidShape(call, eye, rig)) return false;
    rig.keysComputed = true;
    const AttributeMap& element = call.eyes[static_cast<std::size_t>(eye)];
    if (!fetchEyeValues(element, call.node, {EyeEntry::kStartLine}, values)) return false;
    values.startLine->value = static_cast<double>(rig.startLine);
    return true;
}

bool visitEye(const EyelidCall& call, int eye, std::vector<EyeRig>& rigs, const std::vector<Imath::V3d>& basePoints) {
    const AttributeMap& element = call.eyes[static_cast<std::size_t>(eye)];
    EyeValues values;
    if (!fetchEyeValues(element, call.node, {EyeEntry::kEyeEnvelope}, values)) return false;
    if (!values.eyeEnvelope->value) return true;
    if (!fetchEyeValues(element, call.node, {EyeEntry::kMovableCurves}, values)) return false;
    EyeRig* rig = laidOutRig(rigs, eye);
    if (!rig) return true;
    if (!values.movableCurves->value && !call.cacheGateOpen && rig->keysComputed) return true;
    if (!fetchEyeValues(element, call.node, {EyeEntry::kNurbsSphere}, values)) return false;
    if (values.nurbsSphere->value.isNull()) {
        reportInfo(formatNullSphere(eye));
        return true;
    }
    return computeEye(call, eye, *rig, values, basePoints);
}

}  // namespace

bool runCurvePass(const EyelidCall& call, std::vector<EyeRig>& rigs, const std::vector<Imath::V3d>& basePoints) {
    for (int eye = 0; eye < call.eyeCount; ++eye)
        if (!visitEye(call, eye, rigs, basePoints)) return false;
    return true;
}

}  // namespace blinkShaper
