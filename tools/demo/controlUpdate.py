"""The control-update loop of the curve-chain node: the node computes nothing and queues its
control script; Maya runs it when idle. Here it runs on the same scene in the pymel stand-in;
the demo prints the controls it made and how they are connected, and writes a follow-up case
from the scene the script left (the controls' world matrices as controlMatrices), which now
computes the chain."""
import json
import math
import os
import subprocess
import sys

from . import files
from .chainDraw import describeDraw
from .chainRig import key, printRig
from .gxhost import CaseFailure, statuses
from .printing import point, printMessages, printOperations, say

# Node types of the stand-in scenes that live in the DAG.
DAG_TYPES = ("transform", "joint", "nurbsCurve", "locator", "mesh")


def loadCase(path):
    with open(path) as caseFile:
        return json.load(caseFile)


def checkUpdateRequested(rig, result):
    ran = statuses(result)
    if ran.get("run") != 0:
        raise CaseFailure("run returned %r, expected 0" % ran.get("run"))
    expected = "Update controls: " + rig.node
    if [m["text"] for m in result["messages"] if m["channel"] == "info"] != [expected]:
        raise CaseFailure("expected the one notice %r" % expected)
    if len(queuedScripts(result)) != 1:
        raise CaseFailure("expected one queued control script, found %d" % len(queuedScripts(result)))


def queuedScripts(result):
    return [m["text"] for m in result["messages"] if m["channel"] == "python"]


def show(arguments, name, rig, result):
    """Prints what the node asked for, runs its script and writes the follow-up case; returns the
    follow-up's name, its path and the controls the script made."""
    printRig(rig, result)
    print("the counts differ: the node asks for its controls to be updated.")
    printOperations(result, describeDraw)
    printMessages(result)
    checkUpdateRequested(rig, result)
    print("outputs: none written; the node computes once the controls match.")
    print()

    sceneBefore = toyScene(rig)
    scriptPath = os.path.join(arguments.out, name + "_script.py")
    beforePath = os.path.join(arguments.out, name + "_scene_before.json")
    afterPath = os.path.join(arguments.out, name + "_scene_after.json")
    files.writeText(scriptPath, queuedScripts(result)[0])
    files.writeText(beforePath, json.dumps(sceneBefore, indent=2))
    print("Maya runs the queued script when idle; here it runs on the same scene in the pymel stand-in:")
    sceneAfter = runControlScript(arguments, beforePath, scriptPath, afterPath)
    printScene(rig, sceneBefore, sceneAfter)

    followUp = followUpCase(arguments, rig, sceneAfter)
    followUpName = name + "_followup"
    followUpPath = os.path.join(arguments.out, followUpName + ".json")
    files.writeText(followUpPath, json.dumps(followUp, indent=2))
    print()
    say("The next evaluation sees the new controls: %s is written from the scene the script left, with the "
        "controls' world matrices as controlMatrices and their autoTangent and pin values."
        % os.path.relpath(followUpPath))
    print()
    return followUpName, followUpPath, madeControls(before=sceneBefore, after=sceneAfter)



def toyScene(rig):
    """The case's scene in the pymel stand-in: every object of the case; the controls placed by
    their control matrices and connected to the node, which has the inputs the script connects;
    the case's network nodes connected to the template's message, where the script records what
    it makes."""
    nodes, connections = [], []
    controlIndex = dict((name, k) for k, name in enumerate(rig.children))
    for entry in rig.case.get("scene", []):
        node = {"name": entry["name"], "type": entry.get("type", "transform" if entry.get("dag") else "network")}
        if entry.get("parent"):
            node["parent"] = entry["parent"]
        index = controlIndex.get(entry["name"])
        if index is not None and index < len(rig.matrices):
            node.update(transformOf(rig.matrices[index]))
            connections.append([entry["name"] + ".worldMatrix", "%s.controlMatrices[%d]" % (rig.node, index)])
        if entry["name"] == rig.node:
            node["attributes"] = {"controlMatrices": {"type": "matrix", "array": True},
                                  "autoTangents": {"type": "double", "array": True},
                                  "pins": {"type": "float", "array": True}}
        if node["type"] == "network":
            node["attributes"] = {"template": {"type": "message"}}
            connections.append([rig.template + ".message", entry["name"] + ".template"])
        nodes.append(node)
    return {"nodes": nodes, "connections": connections}


def transformOf(matrix):
    """translate, rotate (XYZ degrees) and scale of a 16-number row-major matrix, no shear."""
    rows = [matrix[4 * r:4 * r + 3] for r in range(4)]
    scale = [math.sqrt(sum(v * v for v in rows[axis])) for axis in range(3)]
    axes = [[v / scale[axis] for v in rows[axis]] for axis in range(3)]
    y = math.atan2(-axes[0][2], math.sqrt(axes[0][0] ** 2 + axes[0][1] ** 2))
    z = math.atan2(axes[0][1], axes[0][0])
    x = math.atan2(axes[1][2], axes[2][2])
    return {"translate": rows[3], "rotate": [math.degrees(a) for a in (x, y, z)], "scale": scale}


def runControlScript(arguments, scenePath, scriptPath, resultPath):
    environment = dict(os.environ)
    environment["PYTHONPATH"] = os.pathsep.join(
        [arguments.pymel] + ([environment["PYTHONPATH"]] if environment.get("PYTHONPATH") else []))
    environment["PYTHONDONTWRITEBYTECODE"] = "1"
    runner = os.path.join(os.path.dirname(os.path.abspath(__file__)), "run_control_script.py")
    completed = subprocess.run([sys.executable, runner, scenePath, scriptPath, resultPath], env=environment,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True)
    if completed.returncode != 0:
        raise CaseFailure("the control script could not be run: %s" % completed.stderr.strip())
    with open(resultPath) as resultFile:
        scene = json.load(resultFile)
    if scene["exception"] or scene["messages"]:
        reported = [m["text"] for m in scene["messages"]] or [scene["exception"]]
        raise CaseFailure("the control script failed: %s" % "; ".join(reported))
    return scene


def madeControls(before, after):
    """The nodes that the script made and connected to a controlMatrices input."""
    existing = set(node["name"] for node in before["nodes"])
    return set(source.partition(".")[0] for source, destination in after["connections"]
               if ".controlMatrices[" in destination and source.partition(".")[0] not in existing)


def printScene(rig, before, after):
    nodes = dict((node["name"], node) for node in after["nodes"])
    existing = set(node["name"] for node in before["nodes"])
    made = [node["name"] for node in after["nodes"] if node["name"] not in existing]
    print("  the script made %d node%s and left %s with %d children:" % (
        len(made), "" if len(made) == 1 else "s", rig.group, len(nodes[rig.group]["children"])))
    controls = set(source.partition(".")[0] for source, destination in after["connections"]
                   if destination.startswith(rig.node + ".controlMatrices["))
    printTree(nodes, after["worldMatrices"], rig.group, existing, controls, "    ")
    print("  connections into %s:" % rig.node)
    madeBefore = set(tuple(c) for c in before["connections"])
    inputs = [(destination.partition(".")[2], source) for source, destination in after["connections"]
              if destination.startswith(rig.node + ".")]
    for plug, source in sorted(inputs, key=lambda i: (inputOrder(i[0]), i[0])):
        new = "" if (source, rig.node + "." + plug) in madeBefore else "  (new)"
        print("    %-20s <- %s%s" % (plug, source, new))
    networks = [node["name"] for node in after["nodes"] if node["type"] == "network"]
    for network in networks:
        records = [source for source, destination in after["connections"]
                   if destination.startswith(network + ".") and not destination.endswith(".template")]
        print("  recorded on %s: %s" % (network, ", ".join(records) if records else "nothing"))
    state = [node["attributes"]["nodeState"]["value"] for node in after["nodes"] if node["name"] == rig.node][0]
    print("  %s.nodeState back to %d, undo recording %s, selection: %s" % (
        rig.node, state, "on" if after["undoEnabled"] else "off", ", ".join(after["selection"]) or "none"))


def inputOrder(plug):
    """Sorts the node's inputs by element index, then matrix, autoTangent, pin."""
    name, _, index = plug.partition("[")
    order = ("controlMatrices", "autoTangents", "pins")
    return (int(index.rstrip("]")) if index else -1, order.index(name) if name in order else len(order))


def printTree(nodes, worldMatrices, name, existing, controls, indent):
    """The hierarchy under `name`; new nodes marked, controls with their world position."""
    notes = [] if name in existing else ["new"]
    if name in controls:
        notes.append("at %s" % point(worldMatrices[name][3][0:3]))
    print("%s%s%s" % (indent, name, "  (%s)" % ", ".join(notes) if notes else ""))
    for child in nodes[name]["children"]:
        printTree(nodes, worldMatrices, child, existing, controls, indent + "  ")


def followUpCase(arguments, rig, scene):
    """The case of the next evaluation: the scene the script left, with the controls' world matrices
    and weights on the node's inputs they are connected to."""
    nodes = dict((node["name"], node) for node in scene["nodes"])
    sources = dict((destination.partition(".")[2], source.partition(".")) for source, destination
                   in scene["connections"] if destination.startswith(rig.node + "."))
    matrices = []
    while "controlMatrices[%d]" % len(matrices) in sources:
        control = sources["controlMatrices[%d]" % len(matrices)][0]
        matrices.append([v for row in scene["worldMatrices"][control] for v in row])

    values = dict(rig.values)
    values[key("controlMatrices")] = {"class": "GxMatrix", "values": matrices}
    for attribute, inputName, valueClass in (("autoTangent", "autoTangents", "GxDouble"), ("pin", "pins", "GxFloat")):
        indices = sorted(int(plug[len(inputName) + 1:-1]) for plug in sources if plug.startswith(inputName + "["))
        weights = [nodes[sources["%s[%d]" % (inputName, i)][0]]["attributes"][attribute]["value"] for i in indices]
        if indices:
            values[key(inputName)] = {"class": valueClass, "values": weights, "indices": indices}

    childCount = len(nodes[rig.group]["children"])
    return {
        "description": "The rig after the control script: %s now holds %d children for numControls %d, and "
                       "controlMatrices comes from the controls' world matrices." % (
                           rig.group, childCount, rig.numControls),
        "library": os.path.abspath(arguments.chainLibrary),
        "scene": caseScene(scene),
        "node": rig.node,
        "values": values,
        "operations": ["run", "draw"],
    }


def caseScene(scene):
    """The stand-in scene's nodes as gxhost scene objects, each parent before its children (the
    script makes a control before the parents it then puts it under)."""
    nodes = dict((node["name"], node) for node in scene["nodes"])
    objects = []

    def add(node):
        entry = {"name": node["name"], "type": node["type"]}
        if node["type"] in DAG_TYPES:
            entry["dag"] = True
            if node["parent"]:
                entry["parent"] = node["parent"]
        objects.append(entry)
        for child in node["children"]:
            add(nodes[child])

    for node in scene["nodes"]:
        if not node["parent"]:
            add(node)
    return objects
