/*
 * Holds the control-creation script as one Python text and fills in its placeholders for a single
 * update. fillControlScript makes the values: it escapes each name so that it fits inside the
 * script's double-quoted literals and writes the count in decimal. It then runs replaceAll once
 * per token over a copy of controlScript. When the filled script runs, it switches off undo
 * recording and sets the node's nodeState to 1. It then deletes the controls group's children past
 * the count and either connects or creates each control from 1 to the count. Its finally block
 * puts nodeState back to 0 and turns undo recording on again, even when the rebuild raises.
 */
#include "nodes/splineChain/update/ControlScript.h"

#include <utility>

namespace splineChain {

// Kept as one Python text so that the node needs nothing beside itself in the scene:
// Maya runs it when idle, after run has returned. Python 2.7 (Maya 2018) and Python 3
// both read it; the placeholders sit in the first lines.
const std::string controlScript = R"PY(import pymel.core as core

controlsGroup = core.PyNode("<CONTROLS>")
controlPattern = "<PATTERN>"
controlTemplate = core.PyNode("<TEMPLATE>")
controlCount = <COUNT>
thisNode = core.PyNode("<THIS>")
namespacePrefix = thisNode.namespace()

try:
    textTypes = (str, unicode)
    integerTypes = (int, long)
except NameError:
    textTypes = (str,)
    integerTypes = (int,)


class Network(object):
    """Holds one network node, on which a rig records its objects as attributes."""

    def __init__(self, name, createAnyway=False):
        self.node = None
        if createAnyway and not core.objExists(name):
            self.create(name)
        else:
            self.set(name)

    def set(self, name):
        if not core.objExists(name):
            core.displayError("Network: set() cannot find '%s' network" % name)
            return
        self.node = core.PyNode(name)

    def get(self):
        return self.node

    def create(self, name):
        if core.objExists(name):
            core.displayError("Network: create() cannot create '%s' network. "
                              "Object with this name already exists" % name)
            return
        self.node = core.createNode("network", name=name)

    def setAttr(self, name, value="", typ="connection", lockState=False):
        if self.node is None or not self.node.exists():
            return
        if not self.node.hasAttr(name) and not addRecordAttribute(self.node, name, value, typ):
            return
        attribute = self.node.attr(name)
        if attribute.type() == "message":
            # A record names its object through a connection; a missing object leaves it as it was.
            if not core.objExists(value):
                return
            attribute.disconnect()
            core.connectAttr(value, attribute)
        else:
            core.setAttr(attribute, value)
        attribute.setLocked(lockState)


def addRecordAttribute(node, name, value, typ):
    if typ == "connection":
        node.addAttr(name, at="message")
        return True
    if typ != "value":
        return False
    # bool before the integers: a bool is an int to Python.
    if isinstance(value, textTypes):
        node.addAttr(name, dt="string")
    elif isinstance(value, bool):
        node.addAttr(name, at="bool")
    elif isinstance(value, integerTypes):
        node.addAttr(name, at="long")
    elif isinstance(value, float):
        node.addAttr(name, at="float")
    else:
        return False
    return True


def getNetwork(object):
    plugs = core.listConnections(object.attr("message"), type="network", plugs=True)
    if not plugs:
        return None
    return Network(plugs[0].node().name())


def makeDynamicParent(controlParent, control):
    dynamicParent = core.createNode("transform", name=control.nodeName() + "_dynParent_transform",
                                    parent=controlParent.getParent())
    core.parent(controlParent, dynamicParent)
    if not control.hasAttr("dynParent"):
        control.addAttr("dynParent", at="message")
    core.connectAttr(dynamicParent.attr("message"), control.attr("dynParent"))
    return dynamicParent


def controlName(number):
    return namespacePrefix + controlPattern.format(i=number)


def connectExistingControl(control, index):
    matrixInput = thisNode.attr("controlMatrices")[index]
    if not matrixInput.isConnected():
        core.connectAttr(control.attr("worldMatrix"), matrixInput)
    # The first control's weights stay unconnected: the chain always starts at it.
    if index == 0:
        return
    for attributeName, inputName in (("autoTangent", "autoTangents"), ("pin", "pins")):
        weightInput = thisNode.attr(inputName)[index]
        if not weightInput.isConnected() and control.hasAttr(attributeName):
            core.connectAttr(control.attr(attributeName), weightInput)


def nameControl(control, name):
    # Renaming puts the control into the current namespace: make it this node's for the moment.
    if namespacePrefix:
        core.namespace(set=":" + namespacePrefix.rstrip(":"))
    try:
        control.rename(name)
    finally:
        core.namespace(set=":")


def addWeightAttribute(control, name):
    if not control.hasAttr(name):
        control.addAttr(name, dv=1, min=0, max=1, k=True)


def translationRow(node, attributeName):
    matrix = core.getAttr(node.attr(attributeName))
    return [matrix[3][0], matrix[3][1], matrix[3][2]]


def extrapolate(last, beforeLast):
    return [a + (a - b) / 2.0 for a, b in zip(last, beforeLast)]


def placeControl(nullTransform, control, index):
    # Continue the line of the two controls before by half their spacing: the parents in
    # their parents' space, the control itself in world space.
    last = core.PyNode(controlName(index))
    beforeLast = core.PyNode(controlName(index - 1))
    parentPosition = extrapolate(translationRow(last.getParent(), "matrix"),
                                 translationRow(beforeLast.getParent(), "matrix"))
    worldPosition = extrapolate(translationRow(last, "worldMatrix"), translationRow(beforeLast, "worldMatrix"))
    core.setAttr(nullTransform.attr("t"), *parentPosition)
    core.xform(control, ws=True, t=worldPosition)
    core.setAttr(control.attr("r"), 0, 0, 0)
    core.setAttr(control.attr("s"), 1, 1, 1)


def createControl(index, network):
    control = core.duplicate(controlTemplate)[0]
    nameControl(control, controlPattern.format(i=index + 1))
    nullTransform = core.createNode("transform", name=control.nodeName() + "_null", parent=controlsGroup)
    core.parent(control, nullTransform)
    makeDynamicParent(nullTransform, control)
    addWeightAttribute(control, "autoTangent")
    addWeightAttribute(control, "pin")
    core.connectAttr(control.attr("autoTangent"), thisNode.attr("autoTangents")[index])
    core.connectAttr(control.attr("pin"), thisNode.attr("pins")[index])
    if index > 1:
        placeControl(nullTransform, control, index)
    core.connectAttr(control.attr("worldMatrix"), thisNode.attr("controlMatrices")[index])
    network.setAttr(control.stripNamespace(), control.attr("message"), "connection", False)
    core.select(control, replace=True)


def removeSurplusChildren():
    children = core.listRelatives(controlsGroup, children=True)
    keep = max(controlCount, 0)
    if len(children) > keep:
        core.delete(children[keep:])


def rebuildControls():
    core.undoInfo(swf=False)
    core.setAttr(thisNode.attr("nodeState"), 1)
    network = getNetwork(controlTemplate)
    removeSurplusChildren()
    for index in range(controlCount):
        name = controlName(index + 1)
        if core.objExists(name):
            connectExistingControl(core.PyNode(name), index)
        else:
            createControl(index, network)


try:
    rebuildControls()
except Exception as exception:
    core.error(str(exception))
finally:
    core.setAttr(thisNode.attr("nodeState"), 0)
    core.undoInfo(swf=True)
)PY";

// Makes a name fit between the double quotes of the script's core.PyNode("...") calls: for example
// a"b\c becomes a\"b\\c. The reserve covers the unescaped size only, and each escaped byte adds
// one more.
std::string escapeForPythonLiteral(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\':
                escaped += "\\\\";
                break;
            case '"':
                escaped += "\\\"";
                break;
            case '\r':
                escaped += "\\r";
                break;
            case '\n':
                escaped += "\\n";
                break;
            // Every byte other than the four above, tabs and non-ASCII bytes included, is copied
            // as it is.
            default:
                escaped += c;
                break;
        }
    }
    return escaped;
}

// The text is taken by value so that a caller can move it in and get it back with no copy. The
// token is copied into a std::string, so it must point at a NUL-terminated string.
std::string replaceAll(std::string text, const Placeholder& placeholder) {
    const std::string token = placeholder.token;
    const std::string& value = placeholder.value;
    // An empty token would match at every position and, with an empty value, never move on.
    if (token.empty()) return text;
    std::string::size_type position = 0;
    // The size test comes first so that text.size() - token.size() cannot wrap below zero. For
    // example, take "ab<X>c" (size 6) with token "<X>" (size 3) and value "42". The token is found
    // at 2 and the text becomes "ab42c", with the position at 4. Since 4 > 5 - 3 = 2, the loop
    // stops without another search.
    while (token.size() <= text.size() && position <= text.size() - token.size()) {
        position = text.find(token, position);
        if (position == std::string::npos) break;
        text.replace(position, token.size(), value);
        // The position jumps past the inserted value, so a value that contains the token is not
        // replaced again in this pass. An empty value leaves the position where the token was, and
        // because the token has been removed the scan still moves forward.
        position += value.size();
    }
    return text;
}

// The count needs no escaping because std::to_string gives only digits and perhaps a minus sign.
// With a negative count, the script's range(controlCount) is empty, and max(controlCount, 0) makes
// it delete every child of the group. Because of the pass order, a controls name holding the text
// "<THIS>" would get the node's name put into it by the last pass.
std::string fillControlScript(const ControlScriptValues& values) {
    // In this order; each pass scans the values that the passes before it inserted.
    const Placeholder placeholders[] = {
        {"<CONTROLS>", escapeForPythonLiteral(values.controlsName)},
        {"<PATTERN>", escapeForPythonLiteral(values.controlPattern)},
        {"<TEMPLATE>", escapeForPythonLiteral(values.templateName)},
        {"<COUNT>", std::to_string(values.numControls)},
        {"<THIS>", escapeForPythonLiteral(values.thisName)},
    };
    // The shared constant stays untouched and each call fills its own copy. Moving the script in
    // and out of replaceAll avoids copying the whole text on each of the five passes.
    std::string script = controlScript;
    for (const Placeholder& placeholder : placeholders) script = replaceAll(std::move(script), placeholder);
    return script;
}

}  // namespace splineChain
