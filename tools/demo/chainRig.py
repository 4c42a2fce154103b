"""What a curve-chain case gives the node: its keys, the controls group and its children, the
template, and the settings the case lays over the node's defaults."""
from .printing import short

NODE_PREFIX = "splineChain__"
# Attributes that make up the rig itself; any other value a case sets is one of its settings.
RIG_ATTRIBUTES = ("numControls", "controls", "controlTemplate", "controlMatrices", "numTransform", "baseLength")


def key(attribute):
    return NODE_PREFIX + attribute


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


def resultValue(result, attribute):
    return result["values"][key(attribute)]["value"]


def printRig(rig, result):
    numTransform = resultValue(result, "numTransform")
    baseLength = resultValue(result, "baseLength")
    print("rig: %s with %d child%s, numControls %d, numTransform %d, baseLength %s"
          % (rig.group, len(rig.children), "" if len(rig.children) == 1 else "ren", rig.numControls,
             numTransform, short(baseLength)))
    settings = rig.settings()
    print("settings: %s" % (", ".join(settings) if settings else "all at their defaults"))
