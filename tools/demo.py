#!/usr/bin/env python3
"""The curve-chain node as a rigger first meets it: runs the example cases through gxhost and
shows what came out.

usage: demo.py --gxhost PATH --library PATH [--examples DIR] [--out DIR] [--pymel DIR] [CASE ...]

For each case (all of examples/*.json unless named) it runs gxhost, then prints the case's
description, what the node was given, each operation's status, the messages the node showed and
a table of the output transforms, and draws the chain as an SVG in the output folder.

A case whose controls group holds a different number of controls than numControls is the
control-update loop: the node computes nothing and queues its control script instead. The demo
then runs that script on the same scene in the pymel stand-in, prints the controls it made and
how they are connected, writes a follow-up case from the scene the script left (the controls'
world matrices as controlMatrices) and runs that one too, which now computes the chain.

The exit status is 0 when every case did what it is there to show, 1 otherwise.
"""
import argparse
import glob
import json
import math
import os
import subprocess
import sys

REPO_ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
NODE_PREFIX = "splineChain__"
STATUS_NAMES = {0: "success", 1: "failure", 2: "not implemented"}
# Attributes that make up the rig itself; any other value a case sets is one of its settings.
RIG_ATTRIBUTES = ("numControls", "controls", "controlTemplate", "controlMatrices", "numTransform", "baseLength")
# Node types of the stand-in scenes that live in the DAG.
DAG_TYPES = ("transform", "joint", "nurbsCurve", "locator", "mesh")


class CaseFailure(Exception):
    """A case that did not do what it is there to show."""


def key(attribute):
    return NODE_PREFIX + attribute


# Numbers as a rigger reads them

def fixed(value, decimals, width):
    """`value` with fixed decimals, with no "-0.000" for a value that rounds to zero."""
    if isinstance(value, str):  # "nan", "inf", "-inf" as gxhost writes them
        return value.rjust(width)
    text = "%*.*f" % (width, decimals, value)
    if float(text) == 0.0:
        text = "%*.*f" % (width, decimals, 0.0)
    return text


def short(value):
    """A setting's value without trailing zeros: 1, 0.4, -1.5."""
    if isinstance(value, bool):
        return "on" if value else "off"
    if isinstance(value, float):
        return ("%.6f" % value).rstrip("0").rstrip(".")
    return str(value)


def point(values):
    return "(%s)" % ", ".join(fixed(v, 3, 0) for v in values)


# Running gxhost

def runGxhost(arguments, casePath, resultPath):
    command = [arguments.gxhost, casePath, "-o", resultPath, "--library", arguments.library, "--no-echo"]
    completed = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True)
    if completed.returncode != 0:
        raise CaseFailure("gxhost exited with %d: %s" % (completed.returncode, completed.stderr.strip()))
    with open(resultPath) as resultFile:
        return json.load(resultFile)


# What a case gives the node

class Rig(object):
    """The facts of a case that the demo reads: the controls group and its children, the template,
    the node and the values the case lays over the node's defaults."""

    def __init__(self, case):
        self.case = case
        self.values = case.get("values", {})
        self.node = case["node"]
        self.group = self.messageNode("controls")
        self.template = self.messageNode("controlTemplate")
        self.children = [entry["name"] for entry in case.get("scene", []) if entry.get("parent") == self.group]
        self.numControls = self.values.get(key("numControls"), {}).get("value", 2)
        self.matrices = self.values.get(key("controlMatrices"), {}).get("values", [])

    def messageNode(self, attribute):
        plug = self.values.get(key(attribute), {}).get("value")
        return plug["node"] if isinstance(plug, dict) else None

    def needsControlUpdate(self):
        return len(self.children) != self.numControls

    def settings(self):
        """The values the case sets beyond the rig, as "name value" texts."""
        texts = []
        for entryKey, entry in self.values.items():
            name = entryKey[len(NODE_PREFIX):] if entryKey.startswith(NODE_PREFIX) else entryKey
            if name in RIG_ATTRIBUTES:
                continue
            texts.append("%s %s" % (name, shownValue(entry)))
        return texts


def shownValue(entry):
    """A value entry of a case as a setting: its value, or its array (by logical index when sparse)."""
    values = entry.get("values")
    if not values:
        return short(entry.get("value"))
    indices = entry.get("indices")
    if indices and len(indices) == len(values):
        return " ".join("[%d]=%s" % (i, short(v)) for i, v in zip(indices, values))
    return "[%s]" % " ".join(short(v) for v in values)


# Printing a case

def printHeader(name, case, casePath):
    print("=" * 78)
    print(name)
    print("=" * 78)
    say(case.get("description", ""))
    print("case: %s" % os.path.relpath(casePath))


def say(text):
    for line in wrap(text, 78):
        print(line)


def wrap(text, width):
    lines, line = [], ""
    for word in text.split():
        if line and len(line) + 1 + len(word) > width:
            lines.append(line)
            line = word
        else:
            line = word if not line else line + " " + word
    return lines + ([line] if line else [])


def printRig(rig, result):
    numTransform = resultValue(result, "numTransform")
    baseLength = resultValue(result, "baseLength")
    print("rig: %s with %d child%s, numControls %d, numTransform %d, baseLength %s"
          % (rig.group, len(rig.children), "" if len(rig.children) == 1 else "ren", rig.numControls,
             numTransform, short(baseLength)))
    settings = rig.settings()
    print("settings: %s" % (", ".join(settings) if settings else "all at their defaults"))


def resultValue(result, attribute):
    return result["values"][key(attribute)]["value"]


def printOperations(result):
    for record in result["operations"]:
        name = record["operation"]
        if name == "draw":
            print("  %-6s %s" % (name, describeDraw(record["calls"])))
        elif record["status"] is not None:
            print("  %-6s -> %d (%s)" % (name, record["status"], STATUS_NAMES.get(record["status"], "?")))
        else:
            print("  %-6s done" % name)


def describeDraw(calls):
    strips = [call for call in calls if call["call"] == "lineStrip"]
    if not strips:
        return "nothing drawn (no path yet)"
    points = strips[0]["points"]
    colours = [call["color"] for call in calls if call["call"] == "setColor"]
    colour = " in (%s)" % ", ".join("%.2f" % c for c in colours[0][:3]) if colours else ""
    return "a line strip of %d points%s, %.3f long" % (len(points), colour, polylineLength(points))


def polylineLength(points):
    return sum(math.sqrt(sum((a[k] - b[k]) ** 2 for k in range(3))) for a, b in zip(points, points[1:]))


def printMessages(result):
    messages = result["messages"]
    if not messages:
        print("messages: none")
        return
    print("messages:")
    for message in messages:
        if message["channel"] == "python":
            lines = message["text"].count("\n") + 1
            print("  %-6s the control script (%d lines), queued to run when Maya is idle" % ("python", lines))
        else:
            print("  %-6s %s" % (message["channel"], message["text"]))


def printTailNote(result):
    """Says when transforms run off the path, where the node places them on a straight line."""
    stretch, reverse, move = (resultValue(result, a) for a in ("stretch", "reverse", "move"))
    baseLength, numTransform = resultValue(result, "baseLength"), resultValue(result, "numTransform")
    length = polylineLength(drawnPath(result))
    if not (stretch < 0.99999) or numTransform < 2:
        return
    spacing = "baseLength / %d = %s apart" % (numTransform - 1, fixed(baseLength / (numTransform - 1), 3, 0))
    if reverse < 0.00001 and baseLength + move > length:
        say("baseLength%s runs past the end of the path (about %.2f long): the transforms beyond it "
            "continue along its end tangent, %s." % (" + move" if move else "", length, spacing))
    elif reverse > 0.99999 and length - baseLength + move < 0.0:
        say("reversed, the chain runs past the start of the path (about %.2f long): the transforms before "
            "it continue along its start tangent, %s." % (length, spacing))


def printOutputTable(result):
    translates = result["values"][key("outputTranslate")]["values"]
    rotates = result["values"][key("outputRotate")]["values"]
    scales = result["values"][key("outputScale")]["values"]
    print("output transforms (rotate: XYZ Euler angles in degrees):")
    print("    # |  translate x        y        z |  rotate x        y        z |  scale y      z")
    print("  ----+--------------------------------+---------------------------+----------------")
    for index, (translate, rotate, scale) in enumerate(zip(translates, rotates, scales)):
        print("  %3d | %12s %8s %8s | %9s %8s %8s | %8s %6s" % (
            index, fixed(translate[0], 3, 12), fixed(translate[1], 3, 8), fixed(translate[2], 3, 8),
            fixed(rotate[0], 2, 9), fixed(rotate[1], 2, 8), fixed(rotate[2], 2, 8),
            fixed(scale[1], 3, 8), fixed(scale[2], 3, 6)))


# Checking what a case shows

def checkComputed(result):
    statuses = dict((r["operation"], r["status"]) for r in result["operations"])
    if statuses.get("run") != 0:
        raise CaseFailure("run returned %r, expected 0" % statuses.get("run"))
    problems = [m["text"] for m in result["messages"] if m["channel"] in ("error", "python")]
    if problems:
        raise CaseFailure("unexpected messages: %s" % "; ".join(problems))
    numTransform = resultValue(result, "numTransform")
    for output in ("outputTranslate", "outputRotate", "outputScale"):
        values = result["values"][key(output)]["values"]
        if len(values) != numTransform:
            raise CaseFailure("%s holds %d values, expected %d" % (output, len(values), numTransform))
        if any(not isinstance(v, (int, float)) or not math.isfinite(v) for vector in values for v in vector):
            raise CaseFailure("%s holds a value that is not a finite number" % output)
    if "draw" in statuses and not drawnPath(result):
        raise CaseFailure("draw drew no path after a computed run")


def checkUpdateRequested(rig, result):
    statuses = dict((r["operation"], r["status"]) for r in result["operations"])
    if statuses.get("run") != 0:
        raise CaseFailure("run returned %r, expected 0" % statuses.get("run"))
    expected = "Update controls: " + rig.node
    if [m["text"] for m in result["messages"] if m["channel"] == "info"] != [expected]:
        raise CaseFailure("expected the one notice %r" % expected)
    if len(queuedScripts(result)) != 1:
        raise CaseFailure("expected one queued control script, found %d" % len(queuedScripts(result)))


def queuedScripts(result):
    return [m["text"] for m in result["messages"] if m["channel"] == "python"]


def drawnPath(result):
    for record in result["operations"]:
        for call in record.get("calls", []):
            if call["call"] == "lineStrip":
                return [p[0:3] for p in call["points"]]
    return []


# A computed case

def showComputedCase(arguments, name, case, result, newControls=()):
    rig = Rig(case)
    printRig(rig, result)
    print("the counts match: the node computes the chain.")
    printOperations(result)
    printMessages(result)
    checkComputed(result)
    printTailNote(result)
    printOutputTable(result)
    svgPath = os.path.join(arguments.out, name + ".svg")
    writeSvg(svgPath, name, case.get("description", ""), controlPositions(result), drawnPath(result),
             outputTransforms(result), newControls)
    print("picture: %s" % os.path.relpath(svgPath))
    return svgPath


def controlPositions(result):
    """[(name, position)] of the controls: the translation row of each control matrix, named as the
    control script names control k + 1 (controlPattern with "{i}" = k + 1)."""
    matrices = result["values"][key("controlMatrices")]["values"]
    pattern = result["values"][key("controlPattern")]["value"]
    return [(controlName(pattern, k + 1), matrix[12:15]) for k, matrix in enumerate(matrices)]


def controlName(pattern, number):
    try:
        return pattern.format(i=number)
    except (IndexError, KeyError, ValueError):  # a pattern that Python's format cannot expand
        return "control %d" % number


def outputTransforms(result):
    """[(position, X axis)] of the output transforms."""
    translates = result["values"][key("outputTranslate")]["values"]
    rotates = result["values"][key("outputRotate")]["values"]
    return [(translate, xAxisOfEuler(rotate)) for translate, rotate in zip(translates, rotates)]


def xAxisOfEuler(degrees):
    """The X axis of a frame turned by XYZ Euler angles, as Maya composes them (rotate X first, row
    vectors): the first row of Rx * Ry * Rz."""
    y, z = math.radians(degrees[1]), math.radians(degrees[2])
    return [math.cos(y) * math.cos(z), math.cos(y) * math.sin(z), -math.sin(y)]


# The control-update loop

def showControlUpdate(arguments, name, case, result):
    rig = Rig(case)
    printRig(rig, result)
    print("the counts differ: the node asks for its controls to be updated.")
    printOperations(result)
    printMessages(result)
    checkUpdateRequested(rig, result)
    print("outputs: none written; the node computes once the controls match.")
    print()

    sceneBefore = toyScene(rig)
    scriptPath = os.path.join(arguments.out, name + "_script.py")
    beforePath = os.path.join(arguments.out, name + "_scene_before.json")
    afterPath = os.path.join(arguments.out, name + "_scene_after.json")
    writeText(scriptPath, queuedScripts(result)[0])
    writeText(beforePath, json.dumps(sceneBefore, indent=2))
    print("Maya runs the queued script when idle; here it runs on the same scene in the pymel stand-in:")
    sceneAfter = runControlScript(arguments, beforePath, scriptPath, afterPath)
    printScene(rig, sceneBefore, sceneAfter)

    followUp = followUpCase(arguments, rig, sceneAfter)
    followUpName = name + "_followup"
    followUpPath = os.path.join(arguments.out, followUpName + ".json")
    writeText(followUpPath, json.dumps(followUp, indent=2))
    print()
    say("The next evaluation sees the new controls: %s is written from the scene the script left, with the "
        "controls' world matrices as controlMatrices and their autoTangent and pin values."
        % os.path.relpath(followUpPath))
    print()
    return runCase(arguments, followUpName, followUpPath, madeControls(before=sceneBefore, after=sceneAfter))


def writeText(path, text):
    with open(path, "w") as output:
        output.write(text)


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
    runner = os.path.join(REPO_ROOT, "tools", "run_control_script.py")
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
        "library": os.path.abspath(arguments.library),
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


# The picture

class Projection(object):
    """World to picture: x to the right and, whichever spreads the chain more, z down (the top
    view) or y up (the front view); `scale` pixels per unit."""

    def __init__(self, points):
        spreadY = spread([p[1] for p in points])
        spreadZ = spread([p[2] for p in points])
        self.top = spreadZ >= spreadY
        self.name = "top view: x to the right, z down" if self.top else "front view: x to the right, y up"
        planar = [self.plane(p) for p in points]
        width = spread([p[0] for p in planar]) or 1.0
        height = spread([p[1] for p in planar]) or 1.0
        self.scale = min(900.0 / width, 420.0 / height)

    def plane(self, p):
        return (p[0], p[2]) if self.top else (p[0], -p[1])

    def __call__(self, p):
        u, v = self.plane(p)
        return (u * self.scale, v * self.scale)

    def direction(self, d):
        """A world direction in the picture's plane, unit length (zero when seen end-on)."""
        u, v = self.plane(d)
        length = math.hypot(u, v)
        return (u / length, v / length) if length > 1e-9 else (0.0, 0.0)


def spread(values):
    return max(values) - min(values) if values else 0.0


class Bounds(object):
    def __init__(self):
        self.left = self.top = float("inf")
        self.right = self.bottom = float("-inf")

    def add(self, x, y, padX=0.0, padY=0.0):
        self.left, self.right = min(self.left, x - padX), max(self.right, x + padX)
        self.top, self.bottom = min(self.top, y - padY), max(self.bottom, y + padY)


def textWidth(text, size):
    return 0.58 * size * len(text)


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


PATH_COLOUR = "#4040ff"  # the draw call's own colour, (0.25, 0.25, 1.0)
CONTROL_COLOUR = "#2a2a2a"
NEW_CONTROL_COLOUR = "#1b8a3a"
OUTPUT_COLOUR = "#e0701b"
GRID_COLOUR = "#ececec"
HALO = 'stroke="#ffffff" stroke-width="3" stroke-linejoin="round" paint-order="stroke"'


def writeSvg(path, name, description, controls, pathPoints, outputs, newControls=()):
    allPoints = [p for _, p in controls] + list(pathPoints) + [p for p, _ in outputs]
    project = Projection(allPoints)
    tick = 24.0  # pixels along each output transform's X axis

    body, bounds = [], Bounds()
    for p in pathPoints:
        bounds.add(*project(p))
    polyline = " ".join("%.1f,%.1f" % project(p) for p in pathPoints)
    # Light enough that the ticks of transforms lying on the path still show on it.
    body.append('<polyline points="%s" fill="none" stroke="%s" stroke-width="2" stroke-opacity="0.55" '
                'stroke-linejoin="round"/>' % (polyline, PATH_COLOUR))

    for index, (position, xAxis) in enumerate(outputs):
        x, y = project(position)
        dx, dy = project.direction(xAxis)
        bounds.add(x, y, 5, 5)
        bounds.add(x + dx * tick, y + dy * tick)
        body.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="2.5" '
                    'stroke-linecap="round"/>' % (x, y, x + dx * tick, y + dy * tick, OUTPUT_COLOUR))
        body.append('<circle cx="%.1f" cy="%.1f" r="4" fill="%s"/>' % (x, y, OUTPUT_COLOUR))
        if index in (0, len(outputs) - 1):
            # The index under the dot, away from its tick.
            ly = y + 18 if dy <= 0.5 else y - 10
            body.append('<text x="%.1f" y="%.1f" font-size="11" text-anchor="middle" fill="%s" %s>%d</text>'
                        % (x, ly, OUTPUT_COLOUR, HALO, index))
            bounds.add(x, ly - 5, textWidth(str(index), 11) / 2 + 2, 8)

    # Labels keep clear of each other and of the output transforms' dots.
    placedLabels = [(x - 5, y - 5, x + 5, y + 5) for x, y in (project(p) for p, _ in outputs)]
    for label, position in controls:
        x, y = project(position)
        colour = NEW_CONTROL_COLOUR if label in newControls else CONTROL_COLOUR
        body.append('<circle cx="%.1f" cy="%.1f" r="7" fill="#ffffff" stroke="%s" stroke-width="2"/>'
                    % (x, y, colour))
        labelBox = placeLabel(x, y, textWidth(label, 12), placedLabels)
        body.append('<text x="%.1f" y="%.1f" font-size="12" text-anchor="middle" fill="%s" %s>%s</text>'
                    % ((labelBox[0] + labelBox[2]) / 2, labelBox[3] - 3, colour, HALO, escape(label)))
        bounds.add(x, y, 9, 9)
        bounds.add(labelBox[0], labelBox[1])
        bounds.add(labelBox[2], labelBox[3])

    margin = 24.0
    grid = gridLines(project, bounds, margin)
    header, headerWidth, headerHeight = svgHeader(name, description, project.name, bool(newControls))
    left, top = bounds.left - margin, bounds.top - margin - headerHeight
    width = max(bounds.right - bounds.left + 2 * margin, headerWidth + 2 * margin)
    height = bounds.bottom - bounds.top + 2 * margin + headerHeight

    svg = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="%.1f %.1f %.1f %.1f" width="%d" height="%d" '
           'font-family="DejaVu Sans, Helvetica, Arial, sans-serif">' % (left, top, width, height, width, height),
           '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="#ffffff"/>' % (left, top, width, height)]
    svg += grid
    svg.append('<g transform="translate(%.1f %.1f)">' % (left + margin, top + margin))
    svg += header
    svg.append("</g>")
    svg += body
    svg.append("</svg>")
    writeText(path, "\n".join(svg) + "\n")


def placeLabel(x, y, width, placed):
    """The box (left, top, right, bottom) of a control's label: above the dot, centred or beside
    it, or else below it, wherever it covers no label already placed. The box is added to `placed`."""
    candidates = [(left, top, left + width, top + 15) for top in (y - 26, y + 12)
                  for left in (x - width / 2, x + 4, x - width - 4)]
    for box in candidates:
        if not any(box[0] < other[2] and other[0] < box[2] and box[1] < other[3] and other[1] < box[3]
                   for other in placed):
            break
    placed.append(box)
    return box


def gridLines(project, bounds, margin):
    """Faint lines at every world unit behind the plot, and a one-unit scale bar."""
    lines = []
    step = project.scale
    first = math.ceil((bounds.left - margin) / step)
    last = math.floor((bounds.right + margin) / step)
    for k in range(first, last + 1):
        lines.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="1"/>'
                     % (k * step, bounds.top - margin / 2, k * step, bounds.bottom + margin / 2, GRID_COLOUR))
    first = math.ceil((bounds.top - margin / 2) / step)
    last = math.floor((bounds.bottom + margin / 2) / step)
    for k in range(first, last + 1):
        lines.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="1"/>'
                     % (bounds.left - margin, k * step, bounds.right + margin, k * step, GRID_COLOUR))
    x, y = bounds.right - step, bounds.bottom + margin * 0.6
    lines.append('<path d="M%.1f %.1f v-4 h%.1f v4" fill="none" stroke="#888888" stroke-width="1.2"/>'
                 % (x, y, step))
    lines.append('<text x="%.1f" y="%.1f" font-size="10" text-anchor="middle" fill="#888888">1 unit</text>'
                 % (x + step / 2, y - 7))
    bounds.add(x, y + 2)
    return lines


def svgHeader(name, description, viewName, withNewControls):
    """The case name, its description and the legend, laid out from (0, 0); with their extent."""
    parts = ['<text x="0" y="18" font-size="18" font-weight="bold" fill="#222222">%s</text>' % escape(name)]
    y = 18
    lines = wrap(description, 110)
    for line in lines:
        y += 17
        parts.append('<text x="0" y="%d" font-size="12" fill="#555555">%s</text>' % (y, escape(line)))
    y += 26
    legend = [
        ('<circle cx="7" cy="-4" r="6" fill="#ffffff" stroke="%s" stroke-width="2"/>' % CONTROL_COLOUR, "control"),
        ('<line x1="0" y1="-4" x2="22" y2="-4" stroke="%s" stroke-width="2" stroke-opacity="0.55"/>' % PATH_COLOUR,
         "drawn path"),
        ('<circle cx="4" cy="-4" r="4" fill="%s"/><line x1="4" y1="-4" x2="24" y2="-4" stroke="%s" '
         'stroke-width="2.5" stroke-linecap="round"/>' % (OUTPUT_COLOUR, OUTPUT_COLOUR),
         "output transform and its X axis"),
    ]
    if withNewControls:
        legend.insert(1, ('<circle cx="7" cy="-4" r="6" fill="#ffffff" stroke="%s" stroke-width="2"/>'
                          % NEW_CONTROL_COLOUR, "control made by the script"))
    x = 0.0
    for glyph, label in legend:
        parts.append('<g transform="translate(%.1f %d)">%s<text x="30" y="0" font-size="12" fill="#333333">%s'
                     '</text></g>' % (x, y, glyph, escape(label)))
        x += 30 + textWidth(label, 12) + 26
    parts.append('<text x="%.1f" y="%d" font-size="12" fill="#888888">%s</text>' % (x + 10, y, escape(viewName)))
    width = max([x + 10 + textWidth(viewName, 12), textWidth(name, 18)] + [textWidth(l, 12) for l in lines])
    return parts, width, y + 14


# Running the cases

def runCase(arguments, name, casePath, newControls=()):
    with open(casePath) as caseFile:
        case = json.load(caseFile)
    printHeader(name, case, casePath)
    resultPath = os.path.join(arguments.out, name + "_result.json")
    result = runGxhost(arguments, casePath, resultPath)
    if Rig(case).needsControlUpdate():
        return showControlUpdate(arguments, name, case, result)
    return showComputedCase(arguments, name, case, result, newControls)


def casePaths(arguments):
    if arguments.cases:
        return [c if c.endswith(".json") else os.path.join(arguments.examples, c + ".json") for c in arguments.cases]
    paths = sorted(glob.glob(os.path.join(arguments.examples, "*.json")))
    # The loop that builds the rig first, then what the finished rig does.
    return sorted(paths, key=lambda p: (not os.path.basename(p).startswith("controls_"), p))


def parseArguments(argv):
    parser = argparse.ArgumentParser(description="Runs the curve-chain examples through gxhost and shows the "
                                                 "results.")
    parser.add_argument("--gxhost", required=True, help="the gxhost executable")
    parser.add_argument("--library", required=True, help="the splineChain_2018 library to load")
    parser.add_argument("--examples", default=os.path.join(REPO_ROOT, "examples"), help="folder of the cases")
    parser.add_argument("--out", default=os.path.join(REPO_ROOT, "out", "demo"),
                        help="folder for the pictures, results and follow-up cases (default out/demo)")
    parser.add_argument("--pymel", default=os.path.join(REPO_ROOT, "platform", "python"),
                        help="folder holding the pymel stand-in")
    parser.add_argument("cases", nargs="*", help="case names or files (default: every example)")
    return parser.parse_args(argv)


def main(argv):
    arguments = parseArguments(argv)
    os.makedirs(arguments.out, exist_ok=True)
    failures, pictures = [], []
    for casePath in casePaths(arguments):
        name = os.path.splitext(os.path.basename(casePath))[0]
        try:
            pictures.append(runCase(arguments, name, casePath))
        except (CaseFailure, OSError, ValueError, KeyError) as failure:
            print("FAILED: %s: %s" % (name, failure))
            failures.append(name)
        print()
    count = len(pictures) + len(failures)
    print("=" * 78)
    print("%d case%s run, %d failed%s" % (count, "" if count == 1 else "s", len(failures),
                                           ": " + ", ".join(failures) if failures else ""))
    print("pictures in %s:" % os.path.relpath(arguments.out))
    for picture in pictures:
        print("  %s" % os.path.basename(picture))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
