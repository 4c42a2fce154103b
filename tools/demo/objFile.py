"""Meshes as Wavefront OBJ files, which any 3D viewer opens: the rest mesh of an example
(`<case>.obj` beside its case) gives the faces, a pose gives the points."""
import os

from . import files


def restFaces(casePath):
    """The faces (lists of 0-based vertex indices) of the OBJ beside the case; [] when there is none."""
    path = os.path.splitext(casePath)[0] + ".obj"
    if not os.path.exists(path):
        return []
    faces = []
    with open(path) as objFile:
        for line in objFile:
            fields = line.split()
            if fields and fields[0] == "f":
                faces.append([int(field.split("/")[0]) - 1 for field in fields[1:]])
    return faces


def write(path, points, faces, comment):
    lines = ["# " + comment]
    lines += ["v %.6f %.6f %.6f" % tuple(p[:3]) for p in points]
    lines += ["f " + " ".join(str(v + 1) for v in face) for face in faces if all(v < len(points) for v in face)]
    files.writeText(path, "\n".join(lines) + "\n")


def readPoints(path):
    with open(path) as objFile:
        return [[float(v) for v in line.split()[1:4]] for line in objFile if line.startswith("v ")]
