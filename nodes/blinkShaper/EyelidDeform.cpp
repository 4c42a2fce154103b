// The deform pass: drive curves and blink inputs to the lid columns, the columns'
// vertices onto the eyeball, then the corners, eye by eye.
#include "nodes/blinkShaper/EyelidDeform.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MFnNurbsSurface.h>
#include <maya/MPlug.h>

#include "nodes/blinkShaper/BlinkShaperKeys.h"
#include "nodes/blinkShaper/BlinkShaperMessages.h"
#include "nodes/blinkShaper/ColumnEvaluation.h"
#include "nodes/blinkShaper/DeformIndexCheck.h"
#include "nodes/blinkShaper/EyeCorners.h"
#include "nodes/blinkShaper/EyelidThresholds.h"
#include "nodes/blinkShaper/LaidOutRig.h"
#include "nodes/blinkShaper/LidCurveReading.h"
#include "nodes/blinkShaper/LidDrive.h"
#include "nodes/blinkShaper/LidPointPlacement.h"
#include "nodes/blinkShaper/NurbsEyeSphere.h"
#include "nodes/blinkShaper/OuterLinePlacement.h"
#include "nodes/blinkShaper/ReportInfo.h"
#include "runtime/AttributeFetch.h"
#include "runtime/ReportError.h"

namespace blinkShaper {
namespace {

// The two drive curves' CVs: read once per eye into arrays that live for the pass, so
// a curve without a source keeps the previous eye's CVs (that eye fails anyway).
struct DriveCurves {
    MPointArray upper;
    MPointArray lower;
};

// Step 2. False after the perror lines and the line-34 assert.
bool readDriveCurves(const EyelidCall& call, int eye, int columnCount, DriveCurves& curves) {
    MStatus status(MStatus::kSuccess);
    MFnDependencyNode node(call.node);
    MPlug elementPlug = node.findPlug(name::kEyesData).elementByPhysicalIndex(static_cast<unsigned int>(eye));
    getCurveCVs(node, elementPlug, name::kUpperCurve, curves.upper, kAnyCvCount, &status);
    getCurveCVs(node, elementPlug, name::kLowerCurve, curves.lower, kAnyCvCount, &status);
    const unsigned int count = curves.upper.length();
    if (count != curves.lower.length()) {
        status = MStatus(MStatus::kFailure);
        status.perror(formatCurvePointMismatch(eye, eye).c_str());
    } else if (status && count < static_cast<unsigned int>(columnCount)) {
        // Fewer CVs than columns would leave the last columns without a drive.
        status = MStatus(MStatus::kFailure);
        status.perror(formatDriveCurvesTooShort(eye, eye, static_cast<int>(count), columnCount).c_str());
    }
    if (status) return true;
    reportAssert(call.node, text::kDeformSource, text::kDriveCurvesLine, status.errorString().asChar());
    return false;
}

// Step 3. False after the fetch message.
bool fetchBlinkInputs(const EyelidCall& call, const AttributeMap& values, BlinkInputs& inputs) {
    const auto upperOuter = fetchAttribute<GxDouble>(values, key::kUpperOuter, call.node);
    if (!upperOuter) return false;
    const auto lowerOuter = fetchAttribute<GxDouble>(values, key::kLowerOuter, call.node);
    if (!lowerOuter) return false;
    const auto closeEye = fetchAttribute<GxDouble>(values, key::kCloseEye, call.node);
    if (!closeEye) return false;
    const auto closeLine = fetchAttribute<GxDouble>(values, key::kCloseLine, call.node);
    if (!closeLine) return false;
    if (!fetchAttribute<GxInt>(values, key::kSmoothOuter, call.node)) return false;
    inputs.upperOuter = upperOuter->value;
    inputs.lowerOuter = lowerOuter->value;
    inputs.closeEye = closeEye->value;
    inputs.closeLine = closeLine->value;
    return true;
}

// Steps 4 to 7 for an eye whose inputs are all in.
void moveEye(EyeRig& rig, const DriveCurves& curves, const BlinkInputs& inputs, const MObject& sphere,
             DeformTarget& target) {
    setLidDrives(rig, curves.upper, curves.lower, inputs);
    evaluateLidColumns(rig);
    const MFnNurbsSurface surface(sphere);
    const NurbsEyeSphere eyeball(surface);
    const EyePlacement eye{eyeball, rig.centerEye, target};
    for (ColumnRow* row : rig.columnLists) {
        for (EyelidColumn& column : *row) {
            placeOuterLine(column);
            placeColumnPoints(column, eye);
        }
    }
    placeEyeCorners(rig, eye);
}

bool visitEye(const EyelidCall& call, int eye, std::vector<EyeRig>& rigs, DriveCurves& curves, DeformTarget& target) {
    const AttributeMap& values = call.eyes[static_cast<std::size_t>(eye)];
    const auto envelope = fetchAttribute<GxBoolean>(values, key::kEyeEnvelope, call.node);
    if (!envelope) return false;
    if (!envelope->value) return true;
    const auto sphere = fetchAttribute<GxNurbsSurface>(values, key::kNurbsSphere, call.node);
    if (!sphere) return false;
    if (sphere->value.isNull()) {
        reportInfo(formatNullSphere(eye));
        return true;
    }
    EyeRig* rig = deformableRig(rigs, eye);
    if (!rig) return true;
    if (!readDriveCurves(call, eye, rig->columnCount, curves)) return false;
    BlinkInputs inputs;
    if (!fetchBlinkInputs(call, values, inputs)) return false;
    moveEye(*rig, curves, inputs, sphere->value, target);
    return true;
}

// The rigs that this call will move: those of the eyes whose eyeEnvelope is on and whose
// sphere is not null, read here without a message (an eye whose values are missing or
// mistyped fails at its own fetch, before anything of it is written). An eye switched
// off keeps its cached rig unchecked until it is used again.
std::vector<const EyeRig*> rigsToMove(const EyelidCall& call, std::vector<EyeRig>& rigs) {
    std::vector<const EyeRig*> moved;
    for (int eye = 0; eye < call.eyeCount; ++eye) {
        const AttributeMap& values = call.eyes[static_cast<std::size_t>(eye)];
        const auto envelope = valueOf<GxBoolean>(values, key::kEyeEnvelope);
        const auto sphere = valueOf<GxNurbsSurface>(values, key::kNurbsSphere);
        if (!envelope || !envelope->value || !sphere || sphere->value.isNull()) continue;
        if (const EyeRig* rig = deformableRig(rigs, eye)) moved.push_back(rig);
    }
    return moved;
}

}  // namespace

bool deformEyes(const EyelidCall& call, std::vector<EyeRig>& rigs, const std::vector<SoftRegionRecord>& softRegions,
                DeformTarget& target) {
    if (const auto fault = checkDeformVertices(rigsToMove(call, rigs), softRegions, target.points.size())) {
        reportAssert(call.node, text::kDeformSource, text::kDeformVertexLine, *fault);
        return false;
    }
    DriveCurves curves;
    for (int eye = 0; eye < call.eyeCount; ++eye)
        if (!visitEye(call, eye, rigs, curves, target)) return false;
    return true;
}

}  // namespace blinkShaper
