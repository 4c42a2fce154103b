"""What the curve-chain node drew: its path as a line strip."""
import math


def describeDraw(calls):
    strips = [call for call in calls if call["call"] == "lineStrip"]
    if not strips:
        return "nothing drawn (no path yet)"
    points = strips[0]["points"]
    colours = [call["color"] for call in calls if call["call"] == "setColor"]
    colour = " in (%s)" % ", ".join("%.2f" % c for c in colours[0][:3]) if colours else ""
    return "a line strip of %d points%s, %.3f long" % (len(points), colour, polylineLength(points))


def polylineLength(points):
    return sum(math.sqrt(sum((a[k] - b[k]) ** 2 for k in range(3))) for a, b in zip(points, points[1:]))


def drawnPath(result):
    for record in result["operations"]:
        for call in record.get("calls", []):
            if call["call"] == "lineStrip":
                return [p[0:3] for p in call["points"]]
    return []
