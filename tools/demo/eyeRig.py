"""The generated eye of the eyelid example: a small skin patch around one eyeball with its lid
rig, written as a gxhost case (and its rest mesh with faces as an OBJ beside it).

usage: PYTHONPATH=tools python3 -m demo.eyeRig [FOLDER]   (default examples/)

The patch is a set of rings around the eye opening, each of 2N + 2 samples taken in the order
the node walks its lid contour: sample i stands at contour place i, the column or corner that
the node's numbering puts there (eyelidTables). From the opening outwards the rings are: the inner lip (each column's centre group, which
turns with the lid edge), the lid edge (the inner line), the between rings (laid out from the
first of them to the fold), the fold (the outer line), and the rest of the skin, which only the
soft region moves. The eye looks along +Z; a ring is an almond in azimuth (about Y) and
elevation, at its own distance from the eye centre.
"""
import math
import os
import sys

from . import eyelidTables, files, objFile

NODE = "blinkShaper1"
EYES_DATA = "blinkShaper__eyes__eyesData"


class EyeSettings(object):
    """The shape of the generated eye. Angles are radians on the eyeball, distances in units."""

    columns = 9  # N, columns per lid
    center = (1.5, 2.0, 0.5)  # the eye centre, world space
    radius = 1.0  # the eyeball
    cornerAzimuth = 0.75  # half the width of the opening
    upperOpening = 0.45  # elevation of the upper lid edge over the middle of the eye
    lowerOpening = 0.35  # and of the lower lid edge below it
    betweenRings = 4
    skinRings = 5  # beyond the fold
    ringGrowth = (0.055, 0.05)  # azimuth and elevation added per ring outwards
    lipDistance = 1.01  # times the radius: the inner lip, the lid edge, the fold, the skin
    edgeDistance = 1.03
    foldDistance = 1.07
    skinDistance = 1.09
    overOpenScale = 1.35  # the over-open lid edge's elevation against the open one's
    overOpenFold = 1.15  # and the over-open fold's
    closedFoldTravel = 0.7  # how far the fold follows the lid edge to the closed line
    upperMountSize = 4.0
    lowerMountSize = 3.0


def sampleCount(eye):
    return eyelidTables.placeCount(eye.columns)


def ringCount(eye):
    return 3 + eye.betweenRings + eye.skinRings  # lip, edge, between, fold, skin


LIP, EDGE = 0, 1


def foldRing(eye):
    return 2 + eye.betweenRings


def vertex(eye, ring, sample):
    return ring * sampleCount(eye) + sample


def ringDistance(eye, ring):
    """Distance of a ring from the eye centre, in radii: the lid thickens towards the fold."""
    if ring == LIP:
        return eye.lipDistance
    fold = foldRing(eye)
    if ring <= fold:
        t = (ring - EDGE) / float(fold - EDGE)
        return eye.edgeDistance + t * (eye.foldDistance - eye.edgeDistance)
    return eye.skinDistance


def ringAngles(eye, ring, sample, upperScale=1.0, lowerScale=1.0):
    """(azimuth, elevation) of a ring sample; the scales stretch the lid edge's elevation."""
    grow = max(ring - EDGE, -0.5)  # the lip sits half a step inside the edge
    alpha = 2.0 * math.pi * sample / sampleCount(eye)
    azimuth = (eye.cornerAzimuth + grow * eye.ringGrowth[0]) * math.cos(alpha)
    upper = math.sin(alpha) >= 0.0
    opening = eye.upperOpening * upperScale if upper else eye.lowerOpening * lowerScale
    elevation = (opening + grow * eye.ringGrowth[1]) * math.sin(alpha)
    return azimuth, elevation


def onEye(eye, azimuth, elevation, distance):
    """The world point at (azimuth, elevation) from the eye centre, `distance` radii away."""
    r = distance * eye.radius
    direction = (math.cos(elevation) * math.sin(azimuth), math.sin(elevation),
                 math.cos(elevation) * math.cos(azimuth))
    return [c + r * d for c, d in zip(eye.center, direction)]


def ringPoint(eye, ring, sample, upperScale=1.0, lowerScale=1.0, distance=None):
    azimuth, elevation = ringAngles(eye, ring, sample, upperScale, lowerScale)
    return onEye(eye, azimuth, elevation, ringDistance(eye, ring) if distance is None else distance)


def restPoints(eye):
    return [ringPoint(eye, ring, sample) for ring in range(ringCount(eye)) for sample in range(sampleCount(eye))]


def faces(eye):
    """Quads between neighbouring rings, round the opening; 0-based, facing out of the eye."""
    count = sampleCount(eye)
    return [[vertex(eye, ring, s), vertex(eye, ring + 1, s), vertex(eye, ring + 1, (s + 1) % count),
             vertex(eye, ring, (s + 1) % count)] for ring in range(ringCount(eye) - 1) for s in range(count)]


# The lid curves: one CV per contour sample

def closedElevation(eye, sample):
    """Elevation of the line where the lids meet: halfway between the two lid edges."""
    alpha = 2.0 * math.pi * sample / sampleCount(eye)
    return 0.5 * (eye.upperOpening - eye.lowerOpening) * abs(math.sin(alpha))


def closedFoldPoint(eye, sample):
    azimuth, elevation = ringAngles(eye, foldRing(eye), sample)
    edge = ringAngles(eye, EDGE, sample)[1]
    elevation -= eye.closedFoldTravel * (edge - closedElevation(eye, sample))
    return onEye(eye, azimuth, elevation, eye.foldDistance)


def lidCurves(eye):
    """{attribute: CVs} of the six lid curves the curve pass reads."""
    samples = range(sampleCount(eye))
    fold = foldRing(eye)
    over = eye.overOpenScale
    return {
        "openEyeCurve": [ringPoint(eye, EDGE, s) for s in samples],
        "openOuterCurve": [ringPoint(eye, fold, s) for s in samples],
        "overOpenEyeCurve": [ringPoint(eye, EDGE, s, over, over) for s in samples],
        "overOpenOuterCurve": [ringPoint(eye, fold, s, eye.overOpenFold, eye.overOpenFold) for s in samples],
        "closeOuterCurve": [closedFoldPoint(eye, s) for s in samples],
    }


def driveCurve(eye, height, front=2.0):
    """A drive curve in front of the eye: CV k drives column k by its height (world y)."""
    n = eye.columns
    return [[eye.center[0] + 2.0 * k / (n - 1) - 1.0, height, eye.center[2] + front] for k in range(n)]


# The vertex layout and the soft region

def layoutStream(eye):
    """The eye's `vertices` stream: every list of the layout table as one tagged section. At each
    sample the lid edge is the inner line, the fold the outer line (a corner's two-entry list
    holds both, edge first), the between rings the between group and the inner lip the centre
    group."""
    fold = foldRing(eye)
    lineRings = {"innerVertex": EDGE, "outerVertex": fold}
    groupRings = {"betweenVertices": range(EDGE + 1, fold), "centerVertices": [LIP]}
    stream = []
    for layoutList in eyelidTables.LAYOUT_LISTS:
        samples = eyelidTables.placesOf(layoutList.part, eye.columns)
        if layoutList.field == "innerAndOuterVertex":
            payload = [vertex(eye, EDGE, samples[0]), vertex(eye, fold, samples[0])]
        elif layoutList.flat:
            payload = [vertex(eye, lineRings[layoutList.field], s) for s in samples]
        else:
            rings = groupRings[layoutList.field]
            payload = []
            for s in samples:
                payload += [len(rings)] + [vertex(eye, ring, s) for ring in rings]
        stream.extend([layoutList.tag, len(payload)] + payload)
    return stream


def softRegion(eye):
    """The skin above the middle of the upper fold follows it: anchor A on the fold, anchor B
    at the patch's edge above it; ({vertex: weight}, stream)."""
    n = eye.columns
    middle = eyelidTables.upperPlace(n, n // 2 + n % 2 - 1)  # the sample of the middle upper column
    fold, last = foldRing(eye), ringCount(eye) - 1
    anchorA, anchorB = vertex(eye, fold, middle), vertex(eye, last, middle)
    weights = {}
    for ring in range(fold + 1, last):
        for offset in range(-3, 4):
            falloff = 1.0 - abs(offset) / 4.0
            weights[vertex(eye, ring, middle + offset)] = round(falloff, 3)
    group = sorted(weights)
    return weights, [anchorA, anchorB, len(group)] + group


# The case

def sceneObjects(eye):
    objects = [{"name": "eyeMeshShape", "mesh": {"points": rounded(restPoints(eye))}},
               {"name": "eye_grp", "dag": True, "matrix": translation(eye.center)},
               {"name": "eyeSphereShape", "parent": "eye_grp", "sphere": {"radius": eye.radius}}]
    for attribute, cvs in sorted(lidCurves(eye).items()):
        objects.append({"name": attribute + "Shape", "curve": {"cvs": rounded(cvs)}})
    objects.append({"name": "upperCurveShape", "curve": {"cvs": driveCurve(eye, 1.0)}})
    objects.append({"name": "lowerCurveShape", "curve": {"cvs": driveCurve(eye, -1.0)}})
    objects.append({"name": NODE, "type": "blinkShaper"})
    return objects


def connections(eye):
    """The base mesh, the eyeball and the curves into the node: a geometry value (meshBase,
    nurbsSphere) is the shape connected to its plug."""
    curves = sorted(lidCurves(eye)) + ["upperCurve", "lowerCurve"]
    pairs = [["eyeMeshShape.worldMesh[0]", NODE + ".meshBase"],
             ["eyeSphereShape.worldSpace[0]", NODE + ".eyesData[0].nurbsSphere"]]
    return pairs + [[c + "Shape.worldSpace[0]", "%s.eyesData[0].%s" % (NODE, c)] for c in curves]


def eyeValues(eye):
    key = lambda name: "blinkShaper__eyes__" + name
    return {
        key("eyeEnvelope"): {"class": "GxBoolean", "value": True},
        key("centerEye"): {"class": "GxVector", "value": list(eye.center)},
        key("nurbsSphere"): {"class": "GxNurbsSurface", "value": "eyeSphereShape"},
        key("upperMountSize"): {"class": "GxDouble", "value": eye.upperMountSize},
        key("lowerMountSize"): {"class": "GxDouble", "value": eye.lowerMountSize},
        key("vertices"): {"class": "GxInt", "values": layoutStream(eye)},
        key("closeEye"): {"class": "GxDouble", "value": 0.0},
    }


def case(eye):
    points = restPoints(eye)
    regionWeights, regionStream = softRegion(eye)
    weights = [regionWeights.get(v, 1.0) for v in range(len(points))]
    return {
        "description": "One eye of %d columns per lid on a patch of %d vertices: its sphere, lid curves, drive "
                       "curves, vertex layout and one soft region above the upper fold. The demo blinks it."
                       % (eye.columns, len(points)),
        "library": "blinkShaper_2018.so",
        "scene": sceneObjects(eye),
        "connections": connections(eye),
        "node": NODE,
        "values": {
            "blinkShaper__meshBase": {"class": "GxMesh", "value": "eyeMeshShape"},
            EYES_DATA: {"class": "GxCompound", "values": [eyeValues(eye)]},
            "blinkShaper__softRegion__softRegion": {"class": "GxInt", "values": regionStream},
        },
        "deformer": {"enabled": True, "points": rounded(points), "weights": weights},
        "operations": ["run"],
    }


def translation(offset):
    return [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, offset[0], offset[1], offset[2], 1]


def rounded(points):
    return [[round(c, 6) for c in p] for p in points]


def main(argv):
    folder = argv[0] if argv else os.path.join(os.path.dirname(__file__), "..", "..", "examples")
    eye = EyeSettings()
    document = case(eye)
    files.writeJson(os.path.join(folder, "eyelid_blink.json"), document)
    objFile.write(os.path.join(folder, "eyelid_blink.obj"), document["deformer"]["points"], faces(eye),
                  "eyelid_blink: the rest mesh")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
