"""The eyelid node as a rigger first meets it: a blink. The example rig is evaluated through
gxhost in a few poses (closeEye from 0 to 1, and the lids driven past open); for each pose the
demo prints startLine and a table of the lid edges, draws the lid lines on the eyeball from the
front and the side, and writes the deformed mesh as an OBJ file."""
import copy
import math
import os

from . import eyelidViews, files, objFile
from .eyelidRig import EYES_DATA, EyelidRig, eyeKey
from .gxhost import CaseFailure, runGxhost, statuses
from .printing import fixed, point, printHeader, printMessages, printOperations, say, short


class Pose(object):
    """One evaluation of the blink: closeEye, and the heights of the drive curves' CVs (1 and -1
    hold the lids at their open keys; beyond them the lids open further)."""

    def __init__(self, name, closeEye, upperDrive=1.0, lowerDrive=-1.0):
        self.name, self.closeEye, self.upperDrive, self.lowerDrive = name, closeEye, upperDrive, lowerDrive

    def describe(self):
        return "closeEye %s, drive curves at %s and %s" % (fixed(self.closeEye, 2, 0), fixed(self.upperDrive, 2, 0),
                                                        fixed(self.lowerDrive, 2, 0))


POSES = [Pose("open", 0.0), Pose("closing25", 0.25), Pose("closing50", 0.5), Pose("closing75", 0.75),
         Pose("closed", 1.0), Pose("overOpen", 0.0, 1.3, -1.3)]


def poseCase(rig, pose):
    """The example case in this pose: closeEye on the eye, the drive curves' CVs at their heights."""
    case = copy.deepcopy(rig.case)
    posed = EyelidRig(case)
    posed.eye[eyeKey("closeEye")] = {"class": "GxDouble", "value": pose.closeEye}
    for attribute, height in (("upperCurve", pose.upperDrive), ("lowerCurve", pose.lowerDrive)):
        for cv in posed.driveCurve(attribute)["curve"]["cvs"]:
            cv[1] = height
    return case


def evaluate(arguments, name, rig, pose):
    """(points, startLine) of one pose, after checking that the run went through."""
    casePath = os.path.join(arguments.out, "%s_%s.json" % (name, pose.name))
    files.writeJson(casePath, poseCase(rig, pose))
    result = runGxhost(arguments.gxhost, arguments.blinkLibrary, casePath, casePath[:-5] + "_result.json")
    if statuses(result).get("run") != 0 or any(m["channel"] in ("error", "perror") for m in result["messages"]):
        printOperations(result)
        printMessages(result)
        raise CaseFailure("pose %s: run did not deform the mesh" % pose.name)
    points = result["deformer"]["points"]
    if len(points) != len(rig.case["deformer"]["points"]):
        raise CaseFailure("pose %s: %d points came back for %d" % (pose.name, len(points),
                                                                     len(rig.case["deformer"]["points"])))
    if any(not isinstance(v, (int, float)) or not math.isfinite(v) for p in points for v in p):
        raise CaseFailure("pose %s: a point that is not finite" % pose.name)
    startLine = result["values"][EYES_DATA]["values"][0][eyeKey("startLine")]["value"]
    return points, startLine


def printRig(rig):
    points = rig.case["deformer"]["points"]
    regions = rig.softRegionCount()
    say("rig: %s, one eye of %d columns per lid, eyeball of radius %s at %s; %d mesh vertices, %d soft "
        "region%s" % (rig.node, rig.columns, short(rig.radius), point(rig.center), len(points), regions,
                      "" if regions == 1 else "s"))


def printPose(rig, pose, points, startLine):
    """startLine, then per column the upper and lower lid edge and the gap between them."""
    upper, lower = rig.layout["upInnerLine"], rig.layout["lowInnerLine"]
    gaps = [math.dist(points[u], points[l]) for u, l in zip(upper, lower)]
    print("pose %s: %s" % (pose.name, pose.describe()))
    print("  startLine %s; widest gap between the lid edges %s" % (fixed(startLine, 4, 0), fixed(max(gaps), 3, 0)))
    print("    col | upper lid edge x      y      z | lower lid edge x      y      z |   gap")
    print("  ------+------------------------------+------------------------------+------")
    for k, (u, l) in enumerate(zip(upper, lower)):
        print("  %5d | %14s %6s %6s | %14s %6s %6s | %5s" % (
            k, fixed(points[u][0], 3, 14), fixed(points[u][1], 3, 6), fixed(points[u][2], 3, 6),
            fixed(points[l][0], 3, 14), fixed(points[l][1], 3, 6), fixed(points[l][2], 3, 6), fixed(gaps[k], 3, 5)))
    return gaps


def runCase(arguments, name, casePath, case):
    """Blinks the eye of one eyelid case; returns the pictures (and meshes) it wrote."""
    printHeader(name, case, casePath)
    rig = EyelidRig(case)
    printRig(rig)
    faces = objFile.restFaces(casePath)
    rest = case["deformer"]["points"]
    written, previous = [], None
    for pose in POSES:
        points, startLine = evaluate(arguments, name, rig, pose)
        gaps = printPose(rig, pose, points, startLine)
        if pose.closeEye == 1.0 and max(gaps) > 1e-4:
            raise CaseFailure("pose %s: the lids do not meet (gap %.6f)" % (pose.name, max(gaps)))
        if previous is not None and points == previous:
            raise CaseFailure("pose %s: the mesh did not move from the pose before" % pose.name)
        previous = points
        stem = os.path.join(arguments.out, "%s_%s" % (name, pose.name))
        eyelidViews.writeSvg(stem + ".svg", rig, "%s: %s" % (name, pose.name), pose.describe(), rest, points, faces)
        objFile.write(stem + ".obj", points, faces, "%s, pose %s: %s" % (name, pose.name, pose.describe()))
        print("  picture: %s; mesh: %s" % (os.path.relpath(stem + ".svg"), os.path.relpath(stem + ".obj")))
        print()
        written += [stem + ".svg", stem + ".obj"]
    return written
