"""The building blocks of the demo's pictures: extents, text, the unit grid, the header with
its legend, and the document around them. Coordinates are picture pixels, y down."""
import math

from . import files
from .printing import wrap

GRID_COLOUR = "#ececec"
HALO = 'stroke="#ffffff" stroke-width="3" stroke-linejoin="round" paint-order="stroke"'
MARGIN = 24.0


def spread(values):
    return max(values) - min(values) if values else 0.0


class Bounds(object):
    def __init__(self):
        self.left = self.top = float("inf")
        self.right = self.bottom = float("-inf")

    def add(self, x, y, padX=0.0, padY=0.0):
        self.left, self.right = min(self.left, x - padX), max(self.right, x + padX)
        self.top, self.bottom = min(self.top, y - padY), max(self.bottom, y + padY)


def textWidth(text, size):
    return 0.58 * size * len(text)


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def polyline(points, colour, width, extra=""):
    """An open line through picture points."""
    return ('<polyline points="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"%s/>'
            % (" ".join("%.1f,%.1f" % p for p in points), colour, width, (" " + extra) if extra else ""))


def gridLines(step, bounds, margin=MARGIN):
    """Faint lines at every world unit (`step` pixels) behind the plot, and a one-unit scale bar."""
    lines = []
    first = math.ceil((bounds.left - margin) / step)
    last = math.floor((bounds.right + margin) / step)
    for k in range(first, last + 1):
        lines.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="1"/>'
                     % (k * step, bounds.top - margin / 2, k * step, bounds.bottom + margin / 2, GRID_COLOUR))
    first = math.ceil((bounds.top - margin / 2) / step)
    last = math.floor((bounds.bottom + margin / 2) / step)
    for k in range(first, last + 1):
        lines.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="1"/>'
                     % (bounds.left - margin, k * step, bounds.right + margin, k * step, GRID_COLOUR))
    x, y = bounds.right - step, bounds.bottom + margin * 0.6
    lines.append('<path d="M%.1f %.1f v-4 h%.1f v4" fill="none" stroke="#888888" stroke-width="1.2"/>'
                 % (x, y, step))
    lines.append('<text x="%.1f" y="%.1f" font-size="10" text-anchor="middle" fill="#888888">1 unit</text>'
                 % (x + step / 2, y - 7))
    bounds.add(x, y + 2)
    return lines


def header(name, description, legend, viewName):
    """The title, its description and the legend ([(glyph, label)], each glyph drawn about
    (0..24, -4)), laid out from (0, 0); with their width and height."""
    parts = ['<text x="0" y="18" font-size="18" font-weight="bold" fill="#222222">%s</text>' % escape(name)]
    y = 18
    lines = wrap(description, 110)
    for line in lines:
        y += 17
        parts.append('<text x="0" y="%d" font-size="12" fill="#555555">%s</text>' % (y, escape(line)))
    y += 26
    x = 0.0
    for glyph, label in legend:
        parts.append('<g transform="translate(%.1f %d)">%s<text x="30" y="0" font-size="12" fill="#333333">%s'
                     '</text></g>' % (x, y, glyph, escape(label)))
        x += 30 + textWidth(label, 12) + 26
    parts.append('<text x="%.1f" y="%d" font-size="12" fill="#888888">%s</text>' % (x + 10, y, escape(viewName)))
    width = max([x + 10 + textWidth(viewName, 12), textWidth(name, 18)] + [textWidth(l, 12) for l in lines])
    return parts, width, y + 14


def writeDocument(path, bounds, headerParts, body, underlay=(), margin=MARGIN):
    """The picture: white ground, `underlay` (the grid), the header above `bounds`, then `body`."""
    parts, headerWidth, headerHeight = headerParts
    left, top = bounds.left - margin, bounds.top - margin - headerHeight
    width = max(bounds.right - bounds.left + 2 * margin, headerWidth + 2 * margin)
    height = bounds.bottom - bounds.top + 2 * margin + headerHeight
    svg = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="%.1f %.1f %.1f %.1f" width="%d" height="%d" '
           'font-family="DejaVu Sans, Helvetica, Arial, sans-serif">' % (left, top, width, height, width, height),
           '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="#ffffff"/>' % (left, top, width, height)]
    svg += list(underlay)
    svg.append('<g transform="translate(%.1f %.1f)">' % (left + margin, top + margin))
    svg += parts
    svg.append("</g>")
    svg += body
    svg.append("</svg>")
    files.writeText(path, "\n".join(svg) + "\n")
