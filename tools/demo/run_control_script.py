"""Runs a filled-in control script of the curve-chain node on a toy scene, as Maya would when idle.

usage: run_control_script.py SCENE.json SCRIPT.py RESULT.json
with platform/python on PYTHONPATH (the pymel stand-in).

SCENE.json describes the scene in the form of pymel/_toyscene.py's load(). RESULT.json receives
the scene after the script in the form of its dump(), with two more fields: "worldMatrices", the
world matrix of every transform by name (row-major, translation in row 3), and "exception", the
text of an exception that left the script (null when it ran through).
"""
import json
import sys

from pymel import core


def runScript(script):
    """Runs the script the way Maya's idle queue does: as a module of its own. Returns the text
    of an exception that leaves it, or None."""
    try:
        exec(compile(script, "<control script>", "exec"), {"__name__": "__main__"})
    except Exception as exception:  # the script reports its own failures; keep the scene it leaves
        return "%s: %s" % (type(exception).__name__, exception)
    return None


def main(arguments):
    if len(arguments) != 3:
        sys.stderr.write(__doc__)
        return 2
    scenePath, scriptPath, resultPath = arguments
    with open(scenePath) as sceneFile:
        core._scene.load(json.load(sceneFile))
    with open(scriptPath) as scriptFile:
        script = scriptFile.read()

    exception = runScript(script)

    result = core._scene.dump()
    result["worldMatrices"] = dict((node.name, core._scene.worldMatrix(node))
                                   for node in core._scene.nodes if node.isTransform())
    result["exception"] = exception
    with open(resultPath, "w") as resultFile:
        json.dump(result, resultFile, indent=2)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
