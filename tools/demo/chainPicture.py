"""The curve-chain picture: the controls, the path as draw draws it, and the output transforms
with their X axes, seen from whichever of top and front spreads the chain more."""
import math

from . import svg
from .svg import HALO, escape, spread, textWidth

PATH_COLOUR = "#4040ff"  # the draw call's own colour, (0.25, 0.25, 1.0)
CONTROL_COLOUR = "#2a2a2a"
NEW_CONTROL_COLOUR = "#1b8a3a"
OUTPUT_COLOUR = "#e0701b"


class Projection(object):
    """World to picture: x to the right and, whichever spreads the chain more, z down (the top
    view) or y up (the front view); `scale` pixels per unit."""

    def __init__(self, points):
        spreadY = spread([p[1] for p in points])
        spreadZ = spread([p[2] for p in points])
        self.top = spreadZ >= spreadY
        self.name = "top view: x to the right, z down" if self.top else "front view: x to the right, y up"
        planar = [self.plane(p) for p in points]
        width = spread([p[0] for p in planar]) or 1.0
        height = spread([p[1] for p in planar]) or 1.0
        self.scale = min(900.0 / width, 420.0 / height)

    def plane(self, p):
        return (p[0], p[2]) if self.top else (p[0], -p[1])

    def __call__(self, p):
        u, v = self.plane(p)
        return (u * self.scale, v * self.scale)

    def direction(self, d):
        """A world direction in the picture's plane, unit length (zero when seen end-on)."""
        u, v = self.plane(d)
        length = math.hypot(u, v)
        return (u / length, v / length) if length > 1e-9 else (0.0, 0.0)


def writeSvg(path, name, description, controls, pathPoints, outputs, newControls=()):
    allPoints = [p for _, p in controls] + list(pathPoints) + [p for p, _ in outputs]
    project = Projection(allPoints)
    body, bounds = [], svg.Bounds()
    drawPath(body, bounds, project, pathPoints)
    drawOutputs(body, bounds, project, outputs)
    drawControls(body, bounds, project, controls, outputs, newControls)
    grid = svg.gridLines(project.scale, bounds)
    svg.writeDocument(path, bounds, svg.header(name, description, legend(bool(newControls)), project.name), body,
                      underlay=grid)


def drawPath(body, bounds, project, pathPoints):
    for p in pathPoints:
        bounds.add(*project(p))
    # Light enough that the ticks of transforms lying on the path still show on it.
    body.append(svg.polyline([project(p) for p in pathPoints], PATH_COLOUR, 2, 'stroke-opacity="0.55"'))


def drawOutputs(body, bounds, project, outputs):
    tick = 24.0  # pixels along each output transform's X axis
    for index, (position, xAxis) in enumerate(outputs):
        x, y = project(position)
        dx, dy = project.direction(xAxis)
        bounds.add(x, y, 5, 5)
        bounds.add(x + dx * tick, y + dy * tick)
        body.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="2.5" '
                    'stroke-linecap="round"/>' % (x, y, x + dx * tick, y + dy * tick, OUTPUT_COLOUR))
        body.append('<circle cx="%.1f" cy="%.1f" r="4" fill="%s"/>' % (x, y, OUTPUT_COLOUR))
        if index in (0, len(outputs) - 1):
            # The index under the dot, away from its tick.
            ly = y + 18 if dy <= 0.5 else y - 10
            body.append('<text x="%.1f" y="%.1f" font-size="11" text-anchor="middle" fill="%s" %s>%d</text>'
                        % (x, ly, OUTPUT_COLOUR, HALO, index))
            bounds.add(x, ly - 5, textWidth(str(index), 11) / 2 + 2, 8)


def drawControls(body, bounds, project, controls, outputs, newControls):
    # Labels keep clear of each other and of the output transforms' dots.
    placedLabels = [(x - 5, y - 5, x + 5, y + 5) for x, y in (project(p) for p, _ in outputs)]
    for label, position in controls:
        x, y = project(position)
        colour = NEW_CONTROL_COLOUR if label in newControls else CONTROL_COLOUR
        body.append('<circle cx="%.1f" cy="%.1f" r="7" fill="#ffffff" stroke="%s" stroke-width="2"/>'
                    % (x, y, colour))
        labelBox = placeLabel(x, y, textWidth(label, 12), placedLabels)
        body.append('<text x="%.1f" y="%.1f" font-size="12" text-anchor="middle" fill="%s" %s>%s</text>'
                    % ((labelBox[0] + labelBox[2]) / 2, labelBox[3] - 3, colour, HALO, escape(label)))
        bounds.add(x, y, 9, 9)
        bounds.add(labelBox[0], labelBox[1])
        bounds.add(labelBox[2], labelBox[3])


def placeLabel(x, y, width, placed):
    """The box (left, top, right, bottom) of a control's label: above the dot, centred or beside
    it, or else below it, wherever it covers no label already placed. The box is added to `placed`."""
    candidates = [(left, top, left + width, top + 15) for top in (y - 26, y + 12)
                  for left in (x - width / 2, x + 4, x - width - 4)]
    for box in candidates:
        if not any(box[0] < other[2] and other[0] < box[2] and box[1] < other[3] and other[1] < box[3]
                   for other in placed):
            break
    placed.append(box)
    return box


def legend(withNewControls):
    entries = [
        ('<circle cx="7" cy="-4" r="6" fill="#ffffff" stroke="%s" stroke-width="2"/>' % CONTROL_COLOUR, "control"),
        ('<line x1="0" y1="-4" x2="22" y2="-4" stroke="%s" stroke-width="2" stroke-opacity="0.55"/>' % PATH_COLOUR,
         "drawn path"),
        ('<circle cx="4" cy="-4" r="4" fill="%s"/><line x1="4" y1="-4" x2="24" y2="-4" stroke="%s" '
         'stroke-width="2.5" stroke-linecap="round"/>' % (OUTPUT_COLOUR, OUTPUT_COLOUR),
         "output transform and its X axis"),
    ]
    if withNewControls:
        entries.insert(1, ('<circle cx="7" cy="-4" r="6" fill="#ffffff" stroke="%s" stroke-width="2"/>'
                           % NEW_CONTROL_COLOUR, "control made by the script"))
    return entries
