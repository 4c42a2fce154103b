"""The curve-chain node as a rigger first meets it: a case run through gxhost, what the node was
given, each operation's status, the messages it showed, a table of the output transforms and a
picture of the chain.

A case whose controls group holds a different number of controls than numControls is the
control-update loop (controlUpdate): the node computes nothing and queues its control script;
the demo runs the script and then the follow-up case, which computes the chain."""
import math
import os

from . import chainPicture, controlUpdate
from .gxhost import CaseFailure, runGxhost, statuses
from .chainDraw import describeDraw, drawnPath, polylineLength
from .chainRig import Rig, key, printRig, resultValue
from .printing import fixed, printHeader, printMessages, printOperations, say

# Printing a case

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
    ran = statuses(result)
    if ran.get("run") != 0:
        raise CaseFailure("run returned %r, expected 0" % ran.get("run"))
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
    if "draw" in ran and not drawnPath(result):
        raise CaseFailure("draw drew no path after a computed run")


# A computed case

def showComputedCase(arguments, name, case, result, newControls=()):
    rig = Rig(case)
    printRig(rig, result)
    print("the counts match: the node computes the chain.")
    printOperations(result, describeDraw)
    printMessages(result)
    checkComputed(result)
    printTailNote(result)
    printOutputTable(result)
    svgPath = os.path.join(arguments.out, name + ".svg")
    chainPicture.writeSvg(svgPath, name, case.get("description", ""), controlPositions(result), drawnPath(result),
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


# Running a case

def runCase(arguments, name, casePath, case, newControls=()):
    """Runs one curve-chain case (and its follow-up after a control update); returns its pictures."""
    printHeader(name, case, casePath)
    resultPath = os.path.join(arguments.out, name + "_result.json")
    result = runGxhost(arguments.gxhost, arguments.chainLibrary, casePath, resultPath)
    rig = Rig(case)
    if not rig.needsControlUpdate():
        return [showComputedCase(arguments, name, case, result, newControls)]
    followUpName, followUpPath, madeControls = controlUpdate.show(arguments, name, rig, result)
    return runCase(arguments, followUpName, followUpPath, controlUpdate.loadCase(followUpPath), madeControls)
