"""The eyelid picture of one pose: the lid lines on the eyeball seen from the front (x to the
right, y up) and from the side (z to the right, y up), over the deformed mesh's wireframe,
with the rest lid edges dashed for comparison."""
from . import svg
from .svg import HALO, escape

SCALE = 220.0  # pixels per unit
PANEL_GAP = 70.0
EYEBALL_FILL = "#f5f5f2"
EYEBALL_STROKE = "#b8b8b0"
IRIS_FILL = "#dbe5ee"
WIRE_COLOUR = "#d2d2d2"
REST_COLOUR = "#8a8a8a"
UPPER_COLOUR = "#2f5fd0"
LOWER_COLOUR = "#1b8a3a"
CORNER_COLOUR = "#c2410c"


class View(object):
    """World to picture for one panel: `axis` (0 for x, 2 for z) to the right, y up, shifted
    right by `offset` pixels."""

    def __init__(self, name, axis, offset=0.0):
        self.name, self.axis, self.offset = name, axis, offset

    def __call__(self, p):
        return (p[self.axis] * SCALE + self.offset, -p[1] * SCALE)


def panel(view, rig, rest, points, faces):
    """The elements of one view and their extent."""
    body, bounds = [], svg.Bounds()
    cx, cy = view(rig.center)
    radius = rig.radius * SCALE
    bounds.add(cx, cy, radius, radius)
    body.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" stroke="%s" stroke-width="1.5"/>'
                % (cx, cy, radius, EYEBALL_FILL, EYEBALL_STROKE))
    if view.axis == 0:  # the eye looks along +z: its iris faces the front view
        body.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (cx, cy, 0.42 * radius, IRIS_FILL))
    for face in faces:
        corners = [view(points[v]) for v in face + face[:1]]
        body.append(svg.polyline(corners, WIRE_COLOUR, 0.7))
    for p in points:
        bounds.add(*view(p))
    edges, folds = rig.lidLines(0), rig.lidLines(1)
    for line in edges:
        body.append(svg.polyline([view(rest[v]) for v in line], REST_COLOUR, 1.2, 'stroke-dasharray="5 4"'))
    for line, colour in zip(folds, (UPPER_COLOUR, LOWER_COLOUR)):
        body.append(svg.polyline([view(points[v]) for v in line], colour, 1.4, 'stroke-opacity="0.7"'))
    for line, colour in zip(edges, (UPPER_COLOUR, LOWER_COLOUR)):
        body.append(svg.polyline([view(points[v]) for v in line], colour, 2.6))
    for corner in (edges[0][0], edges[0][-1]):
        x, y = view(points[corner])
        body.append('<circle cx="%.1f" cy="%.1f" r="3.5" fill="%s"/>' % (x, y, CORNER_COLOUR))
    label = view.name
    body.append('<text x="%.1f" y="%.1f" font-size="12" text-anchor="middle" fill="#666666" %s>%s</text>'
                % ((bounds.left + bounds.right) / 2, bounds.bottom + 22, HALO, escape(label)))
    bounds.add((bounds.left + bounds.right) / 2, bounds.bottom + 26, svg.textWidth(label, 12) / 2, 0)
    return body, bounds


def legend():
    line = '<line x1="0" y1="-4" x2="24" y2="-4" stroke="%s" stroke-width="%s"%s/>'
    return [(line % (UPPER_COLOUR, 2.6, ""), "upper lid edge (fold thinner)"),
            (line % (LOWER_COLOUR, 2.6, ""), "lower lid edge (fold thinner)"),
            (line % (REST_COLOUR, 1.2, ' stroke-dasharray="5 4"'), "lid edges at rest"),
            ('<circle cx="12" cy="-4" r="3.5" fill="%s"/>' % CORNER_COLOUR, "eye corners")]


def writeSvg(path, rig, title, description, rest, points, faces):
    """Both views of a pose side by side, the side view to the right of the front view."""
    front, frontBounds = panel(View("front view: x to the right, y up", 0), rig, rest, points, faces)
    probe = panel(View("", 2), rig, rest, points, faces)[1]
    offset = frontBounds.right + PANEL_GAP - probe.left
    side, sideBounds = panel(View("side view: z to the right, y up", 2, offset), rig, rest, points, faces)
    bounds = svg.Bounds()
    for b in (frontBounds, sideBounds):
        bounds.add(b.left, b.top)
        bounds.add(b.right, b.bottom)
    header = svg.header(title, description, legend(), "mesh: the deformed wireframe, grey")
    svg.writeDocument(path, bounds, header, front + side)
