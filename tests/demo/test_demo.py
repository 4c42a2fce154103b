"""The demo on every example: each case runs, prints its table and draws its picture, and the
control-update case goes round the whole loop.

usage: test_demo.py <gxhost> <splineChain_2018 library> <output folder> [unittest arguments]
The output folder is emptied first.
"""
import glob
import json
import os
import re
import shutil
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ElementTree

GXHOST, LIBRARY, OUTPUT = sys.argv[1:4]
del sys.argv[1:4]

REPO_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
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


class Demo(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        shutil.rmtree(OUTPUT, ignore_errors=True)
        command = [sys.executable, os.path.join(REPO_ROOT, "tools", "demo.py"), "--gxhost", GXHOST,
                   "--library", LIBRARY, "--out", OUTPUT]
        cls.demo = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True)
        cls.sections = sections(cls.demo.stdout)
        sys.stdout.write(cls.demo.stdout)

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
            if name.startswith("controls_"):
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


if __name__ == "__main__":
    unittest.main()
