"""The demo on every example: each curve-chain case runs, prints its table and draws its picture,
the control-update case goes round the whole loop, and the eyelid example blinks: its lids meet
when closed, every pose moves the mesh, and each pose is written as a picture and a mesh.

usage: test_demo.py <gxhost> <splineChain_2018 library> <blinkShaper_2018 library> <output folder>
                    [unittest arguments]
The output folder is emptied first.
"""
import glob
import json
import math
import os
import re
import shutil
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ElementTree

GXHOST, CHAIN_LIBRARY, BLINK_LIBRARY, OUTPUT = sys.argv[1:5]
del sys.argv[1:5]

REPO_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TOOLS = os.path.join(REPO_ROOT, "tools")
sys.path.insert(0, TOOLS)
from demo import eyeRig, eyelidRig, objFile  # noqa: E402  (the demo's own readers of its files)

EXAMPLES = os.path.join(REPO_ROOT, "examples")
SEPARATOR = "=" * 78
TABLE_HEADER = "    # |  translate x        y        z |  rotate x        y        z |  scale y      z"
TABLE_ROW = re.compile(r"^\s+\d+ \|\s+-?\d+\.\d{3}\s+-?\d+\.\d{3}\s+-?\d+\.\d{3} \|"
                       r"\s+-?\d+\.\d{2}\s+-?\d+\.\d{2}\s+-?\d+\.\d{2} \|\s+\d+\.\d{3}\s+\d+\.\d{3}$")
SVG = "{http://www.w3.org/2000/svg}"


def exampleNames():
    return sorted(os.path.splitext(os.path.basename(p))[0] for p in glob.glob(os.path.join(EXAMPLES, "*.json")))


def sections(text):
    """{case name: its lines} of the demo's output."""
    found, lines = {}, text.splitlines()
    for k, line in enumerate(lines[:-2]):
        if line == SEPARATOR and lines[k + 2] == SEPARATOR:
            end = next((j for j in range(k + 3, len(lines)) if lines[j] == SEPARATOR), len(lines))
            found[lines[k + 1]] = lines[k + 3:end]
    return found


def numTransformOf(casePath):
    with open(casePath) as caseFile:
        return json.load(caseFile)["values"]["splineChain__numTransform"]["value"]


_demoRun = []


def runDemo():
    """The demo's one run on every example, into an emptied output folder."""
    if not _demoRun:
        shutil.rmtree(OUTPUT, ignore_errors=True)
        command = [sys.executable, "-m", "demo", "--gxhost", GXHOST, "--chain-library", CHAIN_LIBRARY,
                   "--blink-library", BLINK_LIBRARY, "--out", OUTPUT]
        environment = dict(os.environ, PYTHONPATH=TOOLS, PYTHONDONTWRITEBYTECODE="1")
        _demoRun.append(subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                       universal_newlines=True, env=environment))
        sys.stdout.write(_demoRun[0].stdout)
    return _demoRun[0]


class Demo(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.demo = runDemo()
        cls.sections = sections(cls.demo.stdout)

    def assertTable(self, name, rows):
        lines = self.sections[name]
        self.assertIn(TABLE_HEADER, lines, name)
        start = lines.index(TABLE_HEADER) + 2
        self.assertEqual(len([l for l in lines[start:start + rows] if TABLE_ROW.match(l)]), rows, name)

    def assertPicture(self, name):
        svg = ElementTree.parse(os.path.join(OUTPUT, name + ".svg")).getroot()
        self.assertEqual(svg.tag, SVG + "svg", name)
        self.assertEqual(len(svg.get("viewBox").split()), 4, name)
        self.assertEqual(len(svg.findall(SVG + "polyline")), 1, name)
        texts = [t.text for t in svg.iter(SVG + "text")]
        self.assertIn(name, texts)
        self.assertIn("path_1_control", texts)

    def test_every_case_ran(self):
        self.assertEqual(self.demo.returncode, 0, self.demo.stderr)
        self.assertNotIn("FAILED", self.demo.stdout)
        self.assertIn("%d cases run, 0 failed" % len(exampleNames()), self.demo.stdout)
        self.assertGreaterEqual(len(exampleNames()), 6)

    def test_each_computed_case_prints_its_table_and_draws_its_picture(self):
        for name in exampleNames():
            if not name.startswith("chain_"):
                continue
            self.assertIn(name, self.sections)
            self.assertIn("  run    -> 0 (success)", self.sections[name])
            self.assertTable(name, numTransformOf(os.path.join(EXAMPLES, name + ".json")))
            self.assertPicture(name)

    def test_the_control_update_goes_from_the_script_to_a_computed_chain(self):
        lines = self.sections["controls_update"]
        self.assertIn("  info   Update controls: splineChain1", lines)
        self.assertNotIn(TABLE_HEADER, lines)
        self.assertIn("          path_5_control  (new, at (7.150, 0.200, 0.400))", lines)
        self.assertIn("    pins[5]              <- path_6_control.pin  (new)", lines)

        followUp = os.path.join(OUTPUT, "controls_update_followup.json")
        self.assertEqual(numTransformOf(followUp), 16)
        with open(followUp) as caseFile:
            self.assertEqual(len(json.load(caseFile)["values"]["splineChain__controlMatrices"]["values"]), 6)
        self.assertIn("the counts match: the node computes the chain.", self.sections["controls_update_followup"])
        self.assertTable("controls_update_followup", 16)
        self.assertPicture("controls_update_followup")


EYELID = "eyelid_blink"
POSES = ("open", "closing25", "closing50", "closing75", "closed", "overOpen")
EYELID_TABLE_HEADER = "    col | upper lid edge x      y      z | lower lid edge x      y      z |   gap"


def distance(a, b):
    return math.sqrt(sum((x - y) ** 2 for x, y in zip(a, b)))


class EyelidDemo(unittest.TestCase):
    """Reads the demo's output of the eyelid example (run once by Demo)."""

    @classmethod
    def setUpClass(cls):
        cls.sections = sections(runDemo().stdout)
        with open(os.path.join(EXAMPLES, EYELID + ".json")) as caseFile:
            cls.case = json.load(caseFile)
        cls.rig = eyelidRig.EyelidRig(cls.case)
        cls.rest = cls.case["deformer"]["points"]
        cls.poses = dict((pose, objFile.readPoints(os.path.join(OUTPUT, "%s_%s.obj" % (EYELID, pose))))
                         for pose in POSES)

    def gaps(self, pose):
        points = self.poses[pose]
        return [distance(points[u], points[l])
                for u, l in zip(self.rig.layout["upInnerLine"], self.rig.layout["lowInnerLine"])]

    def test_the_example_is_what_the_generator_writes(self):
        self.assertEqual(self.case, json.loads(json.dumps(eyeRig.case(eyeRig.EyeSettings()))))
        self.assertGreaterEqual(self.rig.columns, 7)
        self.assertEqual(self.rig.softRegionCount(), 1)

    def test_each_pose_prints_start_line_and_its_table(self):
        lines = self.sections[EYELID]
        for pose in POSES:
            start = next(k for k, line in enumerate(lines) if line.startswith("pose %s:" % pose))
            self.assertRegex(lines[start + 1], r"^  startLine -?\d+\.\d{4}; widest gap between the lid edges \d+\.\d{3}$")
            self.assertEqual(lines[start + 2], EYELID_TABLE_HEADER)
            rows = lines[start + 4:start + 4 + self.rig.columns]
            self.assertEqual([int(row.split("|")[0]) for row in rows], list(range(self.rig.columns)), pose)

    def test_each_pose_writes_the_whole_mesh_with_the_rest_faces(self):
        faces = objFile.restFaces(os.path.join(EXAMPLES, EYELID + ".json"))
        self.assertGreater(len(faces), len(self.rest) // 2)
        for pose in POSES:
            self.assertEqual(len(self.poses[pose]), len(self.rest), pose)
            with open(os.path.join(OUTPUT, "%s_%s.obj" % (EYELID, pose))) as objText:
                self.assertEqual(sum(1 for line in objText if line.startswith("f ")), len(faces), pose)

    def test_open_pose_keeps_the_lid_edges_at_rest(self):
        edges = self.rig.layout["upInnerLine"] + self.rig.layout["lowInnerLine"]
        for vertex in edges:
            self.assertLess(distance(self.poses["open"][vertex], self.rest[vertex]), 1e-3, vertex)

    def test_the_lids_close_step_by_step_and_meet_at_close_eye_one(self):
        widest = [max(self.gaps(pose)) for pose in POSES[:5]]
        self.assertEqual(widest, sorted(widest, reverse=True))
        self.assertGreater(widest[0], 0.5)
        for column, gap in enumerate(self.gaps("closed")):
            self.assertLess(gap, 1e-6, column)

    def test_over_open_opens_wider_than_open(self):
        for column, (over, open_) in enumerate(zip(self.gaps("overOpen"), self.gaps("open"))):
            self.assertGreater(over, open_, column)

    def test_every_pose_moves_the_mesh(self):
        for before, after in zip(POSES, POSES[1:]):
            moved = max(distance(a, b) for a, b in zip(self.poses[before], self.poses[after]))
            self.assertGreater(moved, 0.05, (before, after))

    def test_each_pose_draws_both_views(self):
        for pose in POSES:
            svg = ElementTree.parse(os.path.join(OUTPUT, "%s_%s.svg" % (EYELID, pose))).getroot()
            texts = [t.text for t in svg.iter(SVG + "text")]
            self.assertIn("front view: x to the right, y up", texts)
            self.assertIn("side view: z to the right, y up", texts)
            self.assertIn("%s: %s" % (EYELID, pose), texts)
            # Per view the eyeball and the two corners; the iris faces the front view only; one
            # corner dot in the legend.
            self.assertEqual(len(list(svg.iter(SVG + "circle"))), 2 * 3 + 1 + 1)
            # Per view both lid edges, both folds and the two edges at rest, over the wireframe.
            self.assertGreaterEqual(len(list(svg.iter(SVG + "polyline"))), 2 * 6)


if __name__ == "__main__":
    unittest.main()
