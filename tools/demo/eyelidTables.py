"""The eyelid library's tables, read from the rows of their C++ source so that the demo states
neither of them again: the vertex-layout lists (nodes/blinkShaper/layout/VertexLayoutLists.def) and
the contour numbering of columns and corners (nodes/blinkShaper/layout/ContourPlaces.def)."""
import collections
import os
import re

SOURCE = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                      "nodes", "blinkShaper", "layout")

# LAYOUT_LIST(tag, name, type, sizeCheck, sizeLine, part, field), one row per line.
_LAYOUT_ROW = re.compile(r'^LAYOUT_LIST\((\d+), (\w+), (\w+), \w+, "\d*", (\w+), (\w+)\)', re.M)
# CONTOUR_PLACE(part, timesColumnCount, timesColumn, plus) and CONTOUR_PLACE_COUNT(timesColumnCount, plus).
_PLACE_ROW = re.compile(r"^CONTOUR_PLACE\((\w+), (-?\d+), (-?\d+), (-?\d+)\)", re.M)
_COUNT_ROW = re.compile(r"^CONTOUR_PLACE_COUNT\((-?\d+), (-?\d+)\)", re.M)

LayoutList = collections.namedtuple("LayoutList", "tag name flat part field")
PlaceRule = collections.namedtuple("PlaceRule", "timesColumnCount timesColumn plus")


def _rows(fileName, pattern):
    with open(os.path.join(SOURCE, fileName)) as source:
        return pattern.findall(source.read())


def _layoutLists():
    rows = [LayoutList(int(tag), name, kind == "IndexList", part, field)
            for tag, name, kind, part, field in _rows("VertexLayoutLists.def", _LAYOUT_ROW)]
    if not rows or [row.tag for row in rows] != list(range(len(rows))):
        raise ValueError("VertexLayoutLists.def: no rows that run from tag 0 up")
    return rows


# The lists in tag order, one per row of VertexLayoutLists.def.
LAYOUT_LISTS = _layoutLists()
PLACE_RULES = {part: PlaceRule(*map(int, rule)) for part, *rule in _rows("ContourPlaces.def", _PLACE_ROW)}
(_PLACE_COUNT,) = [PlaceRule(int(times), 0, int(plus)) for times, plus in _rows("ContourPlaces.def", _COUNT_ROW)]


def contourPlace(part, columns, column=0):
    """The place of column `column` of `part` ("upperColumn", "lowerColumn", "innerCorner" or
    "outerCorner") in an eye of `columns` columns per lid; column 0 for a corner."""
    rule = PLACE_RULES[part]
    return rule.timesColumnCount * columns + rule.timesColumn * column + rule.plus


def placeCount(columns):
    """Places along the contour: points per lid curve."""
    return _PLACE_COUNT.timesColumnCount * columns + _PLACE_COUNT.plus


def isColumnPart(part):
    return PLACE_RULES[part].timesColumn != 0


def placesOf(part, columns):
    """The places of `part`'s contour points: one per column of a lid row, column 0 first; one for
    a corner."""
    return [contourPlace(part, columns, k) for k in range(columns if isColumnPart(part) else 1)]


def upperPlace(columns, column):
    return contourPlace("upperColumn", columns, column)
