// The deform pass: drive curves and blink inputs to the lid columns, the columns'
// vertices onto the eyeball, then the corners, eye by eye.
#include "nodes/blinkShaper/deform/EyelidDeform.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MFnNurbsSurface.h>
#include <maya/MPlug.h>

#include "nodes/blinkShaper/BlinkShaperMessages.h"
#include "nodes/blinkShaper/curves/CurveCVs.h"
#include "nodes/blinkShaper/deform/ColumnEvaluation.h"
#include "nodes/blinkShaper/deform/DeformIndexCheck.h"
#include "nodes/blinkShaper/deform/LidDrive.h"
#include "nodes/blinkShaper/deform/OuterLinePlacement.h"
#include "nodes/blinkShaper/placement/EyeCorners.h"
#include "nodes/blinkShaper/placement/LidPointPlacement.h"
#include "nodes/blinkShaper/placement/NurbsEyeSphere.h"
#include "nodes/blinkShaper/shell/BlinkShaperKeys.h"
#include "nodes/blinkShaper/shell/EyelidInputs.h"
#include "runtime/ReportError.h"

namespace blinkShaper {
namespace {

// The two drive curves' CVs: read once per eye into arrays that live for the pass, so
// a curve without a source keeps the previous eye's CVs (that eye fails anyway).
struct DriveCurves {
    MPointArray upper;
    MPointArray lower;
};

// Step 2. False after the perror lines and the drive-curve assert.
bool readDriveCurves(const EyelidCall& call, int eye, int columnCount, DriveCurves& curves) {
    MStatus status(MStatus::kSuccess);
    const MFnDependencyNode node(call.node);
    const MPlug elementPlug = node.findPlug(name::kEyesData).elementByPhysicalIndex(static_cast<unsigned int>(eye));
    getCurveCVs(node, elementPlug, name::kUpperCurve, curves.upper, kAnyCvCount, status);
    getCurveCVs(node, elementPlug, name::kLowerCurve, curves.lower, kAnyCvCount, status);
    const unsigned int count = curves.upper.length();
    if (count != curves.lower.length()) {
        status = MStatus(MStatus::kFailure);
        status.perror(formatCurvePointMismatch(eye).c_str());
    } else if (status && count < static_cast<unsigned int>(columnCount)) {
        // Fewer CVs than columns would leave the last columns without a drive.
        status = MStatus(MStatus::kFailure);
        status.perror(formatDriveCurvesTooShort(eye, static_cast<int>(count), columnCount).c_str());
    }
    if (status) return true;
    reportAssert(call.node, text::kDeformSource, text::kDriveCurvesLine, status.errorString().asChar());
    return false;
}

// Step 3. False after the fetch message.
bool fetchBlinkInputs(const EyelidCall& call, const AttributeMap& element, EyeValues& values) {
    return fetchEyeValues(element, call.node,
                          {EyeEntry::kUpperOuter, EyeEntry::kLowerOuter, EyeEntry::kCloseEye, EyeEntry::kCloseLine,
                           EyeEntry::kSmoothOuter},
                          values);
}

// Steps 4 to 7 for an eye whose inputs are all in.
void moveEye(EyeRig& rig, const DriveCurves& curves, const EyeValues& values, DeformTarget& target) {
    setLidDrives(rig, curves.upper, curves.lower, values);
    evaluateLidColumns(rig);
    const MFnNurbsSurface surface(values.nurbsSphere->value);
    const NurbsEyeSphere eyeball(surface);
    const EyePlacement eye{eyeball, rig.centerEye};
    for (ColumnRow* row : rig.columnLists) {
        for (EyelidColumn& column : *row) {
            placeOuterLine(column);
            placeColumnPoints(column, eye, target);
        }
    }
    placeEyeCorners(rig, eye, target);
}

bool visitEye(const EyelidCall& call, int eye, std::vector<EyeRig>& rigs, DriveCurves& curves, DeformTarget& target) {
    const AttributeMap& element = call.eyes[static_cast<std::size_t>(eye)];
    EyeValues values;
    if (!fetchEyeValues(element, call.node, {EyeEntry::kEyeEnvelope}, values)) return false;
    if (!values.eyeEnvelope->value) return true;
    if (!fetchEyeValues(element, call.node, {EyeEntry::kNurbsSphere}, values)) return false;
    if (values.nurbsSphere->value.isNull()) {
        reportInfo(formatNullSphere(eye));
        return true;
    }
    EyeRig* rig = deformableRig(rigs, eye);
    if (!rig) return true;
    if (!readDriveCurves(call, eye, rig->columnCount, curves)) return false;
    if (!fetchBlinkInputs(call, element, values)) return false;
    moveEye(*rig, curves, values, target);
    return true;
}

// The rigs that this call will move: those of the eyes whose eyeEnvelope is on and whose
// sphere is not null, read here without a message (an eye whose values are missing or
// mistyped fails at its own fetch, before anything of it is written). An eye switched
// off keeps its cached rig unchecked until it is used again.
std::vector<const EyeRig*> rigsToMove(const EyelidCall& call, const std::vector<EyeRig>& rigs) {
    std::vector<const EyeRig*> moved;
    for (int eye = 0; eye < call.eyeCount; ++eye) {
        EyeValues values;
        peekEyeValues(call.eyes[static_cast<std::size_t>(eye)], {EyeEntry::kEyeEnvelope, EyeEntry::kNurbsSphere},
                      values);
        const auto& envelope = values.eyeEnvelope;
        const auto& sphere = values.nurbsSphere;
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
