"""usage: python3 -m demo --gxhost PATH --chain-library PATH --blink-library PATH
                      [--examples DIR] [--out DIR] [--pymel DIR] [CASE ...]

Runs each case (all of examples/*.json unless named) through gxhost with the library of its
node (the type of the case's node in its scene: splineChain or blinkShaper) and shows what came
out; pictures, results and derived cases go to the output folder.

The exit status is 0 when every case did what it is there to show, 1 otherwise.
"""
import argparse
import glob
import json
import os
import sys

from . import blinkShaper, splineChain
from .gxhost import CaseFailure
from .printing import SEPARATOR

REPO_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RUNNERS = {"splineChain": splineChain.runCase, "blinkShaper": blinkShaper.runCase}


def nodeType(case):
    for entry in case.get("scene", []):
        if entry.get("name") == case.get("node"):
            return entry.get("type")
    return None


def runCase(arguments, casePath):
    """The pictures of one case."""
    name = os.path.splitext(os.path.basename(casePath))[0]
    with open(casePath) as caseFile:
        case = json.load(caseFile)
    runner = RUNNERS.get(nodeType(case))
    if runner is None:
        raise CaseFailure("the case's node %r is of no type the demo knows (%s)" % (
            case.get("node"), ", ".join(sorted(RUNNERS))))
    return runner(arguments, name, casePath, case)


def casePaths(arguments):
    if arguments.cases:
        return [c if c.endswith(".json") else os.path.join(arguments.examples, c + ".json") for c in arguments.cases]
    paths = sorted(glob.glob(os.path.join(arguments.examples, "*.json")))
    # The loop that builds the rig first, then what the finished rig does.
    return sorted(paths, key=lambda p: (not os.path.basename(p).startswith("controls_"), p))


def parseArguments(argv):
    parser = argparse.ArgumentParser(prog="demo", description="Runs the examples through gxhost and shows the "
                                                              "results.")
    parser.add_argument("--gxhost", required=True, help="the gxhost executable")
    parser.add_argument("--chain-library", dest="chainLibrary", required=True,
                        help="the splineChain_2018 library to load")
    parser.add_argument("--blink-library", dest="blinkLibrary", required=True,
                        help="the blinkShaper_2018 library to load")
    parser.add_argument("--examples", default=os.path.join(REPO_ROOT, "examples"), help="folder of the cases")
    parser.add_argument("--out", default=os.path.join(REPO_ROOT, "out", "demo"),
                        help="folder for the pictures, meshes, results and derived cases (default out/demo)")
    parser.add_argument("--pymel", default=os.path.join(REPO_ROOT, "platform", "python"),
                        help="folder holding the pymel stand-in")
    parser.add_argument("cases", nargs="*", help="case names or files (default: every example)")
    return parser.parse_args(argv)


def main(argv):
    arguments = parseArguments(argv)
    os.makedirs(arguments.out, exist_ok=True)
    failures, pictures = [], []
    for casePath in casePaths(arguments):
        try:
            pictures += runCase(arguments, casePath)
        except (CaseFailure, OSError, ValueError, KeyError) as failure:
            name = os.path.splitext(os.path.basename(casePath))[0]
            print("FAILED: %s: %s" % (name, failure))
            failures.append(name)
        print()
    count = len(casePaths(arguments))
    print(SEPARATOR)
    print("%d case%s run, %d failed%s" % (count, "" if count == 1 else "s", len(failures),
                                           ": " + ", ".join(failures) if failures else ""))
    print("pictures in %s:" % os.path.relpath(arguments.out))
    for picture in pictures:
        print("  %s" % os.path.basename(picture))
    return 1 if failures else 0


sys.exit(main(sys.argv[1:]))
