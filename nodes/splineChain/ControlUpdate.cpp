/*
 * Builds the control-update script from the name of the node behind each connected plug, the
 * pattern, the count and this node's name. It then prints the update notice in the script editor
 * and hands the script to Maya to run on idle. No scene change happens during this call.
 */
#include "ControlUpdate.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MGlobal.h>
#include <maya/MPlug.h>
#include <maya/MString.h>

#include <string>

#include "ControlScript.h"
#include "SplineChainMessages.h"

namespace {

// Names the node that owns the plug, not the plug's attribute.
std::string nameOfPlugNode(const MPlug& plug) { return MFnDependencyNode(plug.node()).name().asChar(); }

// Passes the byte count so the MString holds exactly `text.size()` characters, without relying on
// a terminating zero.
MString toMString(const std::string& text) { return MString(text.c_str(), static_cast<int>(text.size())); }

}  // namespace

GxStatus updateControls(const MObject& thisNode, const GxMessage& controls, const GxMessage& controlTemplate,
                        const GxString& controlPattern, std::int32_t numControls) {
    MFnDependencyNode thisNodeFn(thisNode);
    ControlScriptValues values;
    values.controlsName = nameOfPlugNode(controls.value);
    values.controlPattern = controlPattern.value;
    values.templateName = nameOfPlugNode(controlTemplate.value);
    values.numControls = numControls;
    values.thisName = thisNodeFn.name().asChar();
    // Every field of `values` is set before this call, so the script sees all five values.
    const std::string script = fillControlScript(values);

    MGlobal::displayInfo(MString(splineChainText::kUpdateControlsNotice) + thisNodeFn.name());
    // Queued, not run: the script edits the scene, which Maya allows only outside evaluation.
    MGlobal::executePythonCommandOnIdle(toMString(script), false);
    // A later failure of the queued script cannot reach this status.
    return kSuccess;
}
