"""Writing what the demo produces."""
import json
import re

# An array of numbers (or of such arrays, one level) as json.dumps lays it out with an indent.
_NUMBER_ARRAY = re.compile(r"\[\s*(-?[\d.eE+-]+(?:,\s*-?[\d.eE+-]+)*)\s*\]")


def writeText(path, text):
    with open(path, "w") as output:
        output.write(text)


def writeJson(path, document):
    """`document` indented, with each array of numbers kept on one line (points, streams)."""
    text = json.dumps(document, indent=2)
    text = _NUMBER_ARRAY.sub(lambda m: "[" + ", ".join(v.strip() for v in m.group(1).split(",")) + "]", text)
    writeText(path, text + "\n")
