"""What an eyelid case gives the node, as the demo reads it: the first eye's values, its vertex
layout (the lid edge and fold vertices of each column and corner), its drive curves, and the
soft-region stream."""

from .eyelidTables import LAYOUT_LISTS

EYES_DATA = "blinkShaper__eyes__eyesData"
SOFT_REGION = "blinkShaper__softRegion__softRegion"


def eyeKey(name):
    return "blinkShaper__eyes__" + name


def parseLayout(stream):
    """{list name: values (flat lists) or groups} of a vertex layout stream; stops quietly at a
    section it cannot read, as the node does."""
    lists, s = {}, 0
    while s + 1 < len(stream):
        tag, count = stream[s], stream[s + 1]
        end = s + 2 + count
        if end <= s or end > len(stream) or not 0 <= tag < len(LAYOUT_LISTS):
            break
        payload = stream[s + 2:end]
        layoutList = LAYOUT_LISTS[tag]
        lists[layoutList.name] = payload if layoutList.flat else groupsOf(payload)
        s = end
    return lists


def groupsOf(payload):
    groups, p = [], 0
    while p < len(payload):
        n = payload[p]
        groups.append(payload[p + 1:p + 1 + max(n, 0)])
        p += 1 + max(n, 0)
    return groups


class EyelidRig(object):
    """The first eye of an eyelid case."""

    def __init__(self, case):
        self.case = case
        self.node = case["node"]
        values = case.get("values", {})
        self.eye = values[EYES_DATA]["values"][0]
        self.layout = parseLayout(self.eye[eyeKey("vertices")]["values"])
        self.columns = len(self.layout.get("upInnerLine", []))
        self.center = self.eye[eyeKey("centerEye")]["value"]
        self.softRegionStream = values.get(SOFT_REGION, {}).get("values", [])
        self.radius = self.sphereRadius()

    def sphereRadius(self):
        name = self.eye[eyeKey("nurbsSphere")]["value"]
        for entry in self.case.get("scene", []):
            if entry["name"] == name and "sphere" in entry:
                return entry["sphere"]["radius"]
        return 1.0

    def lidLines(self, which):
        """Vertex indices of the upper and lower lid lines, each from the outer corner to the inner
        one along the contour: `which` 0 the lid edges (inner lines), 1 the folds (outer lines)."""
        inner = self.layout["inCorner"][which]
        outer = self.layout["outCorner"][which]
        upper = self.layout["upInnerLine" if which == 0 else "upOuterLine"]
        lower = self.layout["lowInnerLine" if which == 0 else "lowOuterLine"]
        return [outer] + list(reversed(upper)) + [inner], [outer] + list(reversed(lower)) + [inner]

    def driveCurve(self, attribute):
        """The scene object connected to the eye's drive curve `attribute`."""
        plug = "%s.eyesData[0].%s" % (self.node, attribute)
        for source, destination in self.case.get("connections", []):
            if destination == plug:
                name = source.partition(".")[0]
                return next(entry for entry in self.case["scene"] if entry["name"] == name)
        raise KeyError("nothing is connected to %s" % plug)

    def softRegionCount(self):
        """Records of the soft-region stream (-1 values skipped)."""
        values = [v for v in self.softRegionStream if v != -1]
        count, p = 0, 0
        while p + 2 < len(values):
            n = values[p + 2]
            if n < 1 or p + 3 + n > len(values):
                break
            count += 1
            p += 3 + n
        return count
