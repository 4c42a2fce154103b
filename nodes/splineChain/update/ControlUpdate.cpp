/*
 * Decides whether the controls group's child count differs from numControls. When it does, it
 * fills the control script with the current names and queues it for Maya's idle time, while this
 * run computes nothing else.
 */
#include "nodes/splineChain/update/ControlUpdate.h"

#include <maya/MDagPath.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MGlobal.h>
#include <maya/MPlug.h>
#include <maya/MString.h>

#include <cstdint>
#include <string>

#include "nodes/splineChain/SplineChainMessages.h"
#include "nodes/splineChain/update/ControlScript.h"

namespace splineChain {

namespace {

// The name of the node that owns the plug; the empty string when the plug's node is null or
// unknown.
std::string nameOfPlugNode(const MPlug& plug) { return MFnDependencyNode(plug.node()).name().asChar(); }

// Built from the text's bytes and its explicit size.
MString toMString(const std::string& text) { return MString(text.c_str(), static_cast<int>(text.size())); }

}  // namespace

// The status of getAPathTo is ignored. An invalid path has childCount 0, so it counts as differing
// unless numControls is 0.
bool controlCountDiffers(const SplineChainInputs& inputs) {
    MDagPath controlsGroup;
    MDagPath::getAPathTo(inputs.controls->value.node(), controlsGroup);
    // The unsigned child count is cast so that it compares with the signed input: a negative
    // numControls never matches any count.
    return static_cast<std::int32_t>(controlsGroup.childCount()) != inputs.numControls->value;
}

void updateControls(const SplineChainInputs& inputs, const MObject& thisNode) {
    MFnDependencyNode thisNodeFn(thisNode);
    ControlScriptValues values;
    values.controlsName = nameOfPlugNode(inputs.controls->value);
    values.controlPattern = inputs.controlPattern->value;
    values.templateName = nameOfPlugNode(inputs.controlTemplate->value);
    values.numControls = inputs.numControls->value;
    values.thisName = thisNodeFn.name().asChar();
    const std::string script = fillControlScript(values);

    MGlobal::displayInfo(MString(text::kUpdateControlsNotice) + thisNodeFn.name());
    // Queued, not run: the script edits the scene, which Maya allows only outside evaluation.
    MGlobal::executePythonCommandOnIdle(toMString(script), false);
}

}  // namespace splineChain
