"""Running gxhost on a case file and reading back its result."""
import json
import subprocess


class CaseFailure(Exception):
    """A case that did not do what it is there to show."""


def runGxhost(gxhost, library, casePath, resultPath):
    """The result document of `casePath` run by `gxhost` with `library`; written to `resultPath` too."""
    command = [gxhost, casePath, "-o", resultPath, "--library", library, "--no-echo"]
    completed = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, universal_newlines=True)
    if completed.returncode != 0:
        raise CaseFailure("gxhost exited with %d: %s" % (completed.returncode, completed.stderr.strip()))
    with open(resultPath) as resultFile:
        return json.load(resultFile)


def statuses(result):
    """{operation name: status} of a result (the last call of each name counts)."""
    return dict((record["operation"], record["status"]) for record in result["operations"])
