/*
 * Reads the shape fields of a case's scene object from JSON: an optional local matrix and at most
 * one geometry. The geometry comes from a table that pairs each geometry field with its node type
 * and reader. readSceneShape finds the geometry field, reads and checks it, and stores a maker
 * that builds the shape from the geometry it read. It then forces the object's DAG flag and type
 * to the geometry's, and only after that reads the matrix, so a shape can have one without stating
 * "dag". Every reader rejects unknown fields and throws CaseError at the path of the offending
 * value.
 */
#include "host/CaseShapeReader.h"

#include <gxplatform/NurbsSurface.h>
#include <gxplatform/SceneGeometry.h>

#include <cmath>
#include <string>
#include <vector>

namespace gxhost {
namespace {

// Accepts only degrees 1 through kMaxNurbsDegree; a degree of 0 or a negative one throws at
// `path`.
int readDegree(const Json& json, const std::string& path) {
    const std::int32_t degree = readInt32(json, path);
    if (degree < 1 || degree > gxplatform::kMaxNurbsDegree)
        throw CaseError(path, "expected a degree of 1 to " + std::to_string(gxplatform::kMaxNurbsDegree) + ", found " +
                                  std::to_string(degree));
    return degree;
}

// "mesh": {"points": [[x, y, z], ...]}, in object space.
std::vector<Imath::V3d> readMesh(const Json& json, const std::string& path) {
    expectObject(json, path);
    rejectUnknownFields(json, path, {"points"});
    return readPoints(requireField(json, path, "points"), fieldPath(path, "points"));
}

// Knots in the full form, as the surface's: numCVs + degree + 1 finite non-decreasing values.
std::vector<double> readCurveKnots(const Json& json, const std::string& path, std::size_t numCVs, int degree) {
    std::vector<double> knots = readList(json, path, readDouble);
    // A curve of 4 CVs and degree 3 needs 4 + 3 + 1 = 8 knots. Equal neighbours pass the check
    // below, so repeated end knots are allowed.
    const std::size_t expected = numCVs + static_cast<std::size_t>(degree) + 1;
    if (knots.size() != expected)
        throw CaseError(path, "expected " + std::to_string(expected) + " knots (CVs + degree + 1), found " +
                                  std::to_string(knots.size()));
    for (std::size_t i = 0; i < knots.size(); ++i) {
        if (!std::isfinite(knots[i])) throw CaseError(indexPath(path, i), "expected a finite knot");
        if (i > 0 && knots[i] < knots[i - 1]) throw CaseError(indexPath(path, i), "below the knot before");
    }
    return knots;
}

// "curve": {"cvs": [[x, y, z], ...], "degree": 3, "knots": [...]}, knots optional.
gxplatform::CurveSpec readCurve(const Json& json, const std::string& path) {
    expectObject(json, path);
    rejectUnknownFields(json, path, {"cvs", "degree", "knots"});
    gxplatform::CurveSpec curve;
    // The degree is read before the CVs because the smallest CV count depends on it; without a
    // "degree" field, the degree the CurveSpec starts with is checked.
    readOptionalField(json, path, "degree", readDegree, curve.degree);
    const std::string cvsPath = fieldPath(path, "cvs");
    curve.cvs = readPoints(requireField(json, path, "cvs"), cvsPath);
    // Degree 3 needs at least 4 CVs; fewer throws at cvs.
    if (curve.cvs.size() < static_cast<std::size_t>(curve.degree) + 1)
        throw CaseError(cvsPath, "a curve of degree " + std::to_string(curve.degree) + " needs at least " +
                                     std::to_string(curve.degree + 1) + " CVs, found " +
                                     std::to_string(curve.cvs.size()));
    // Given knots are checked against the CV count and degree just read; without "knots" the
    // curve's knots are not set here.
    if (json.contains("knots"))
        curve.knots = readCurveKnots(json.at("knots"), fieldPath(path, "knots"), curve.cvs.size(), curve.degree);
    return curve;
}

// "sphere": {"radius": R}, the eyeball sphere of SphereSurface.h.
double readSphere(const Json& json, const std::string& path) {
    expectObject(json, path);
    rejectUnknownFields(json, path, {"radius"});
    const std::string radiusPath = fieldPath(path, "radius");
    const double radius = readDouble(requireField(json, path, "radius"), radiusPath);
    // Zero, negative, infinite and NaN radii are all rejected.
    if (!std::isfinite(radius) || !(radius > 0.0)) throw CaseError(radiusPath, "expected a finite radius above 0");
    return radius;
}

// Rows along u, each of the same length (the CVs along v), flattened row by row.
template <class Read>
auto readRows(const Json& json, const std::string& path, std::size_t rowLength, Read read) {
    expectArray(json, path);
    // decltype gives the vector type readList returns for `read`, so rows of points and rows of
    // numbers share this code.
    decltype(readList(json, path, read)) flat;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const std::string rowPath = indexPath(path, i);
        auto row = readList(json[i], rowPath, read);
        // Every row must match rowLength, which the caller takes from the first row of cvs; an
        // empty array yields an empty list.
        if (row.size() != rowLength)
            throw CaseError(rowPath, "expected " + std::to_string(rowLength) +
                                         " values like the first row of cvs, found " + std::to_string(row.size()));
        flat.insert(flat.end(), row.begin(), row.end());
    }
    return flat;
}

void readSurfaceCVs(const Json& json, const std::string& path, gxplatform::NurbsSurface& surface) {
    const std::string cvsPath = fieldPath(path, "cvs");
    const Json& rows = requireField(json, path, "cvs");
    expectArray(rows, cvsPath);
    // The first row sets the length every row must have. With no rows, or a first row that is not
    // an array, that length is 0.
    const std::size_t rowLength = rows.empty() || !rows[0].is_array() ? 0 : rows[0].size();
    // For example, 3 rows of 4 points give 12 CVs stored row by row, with numCVsU 3 and numCVsV 4.
    surface.cvs = readRows(rows, cvsPath, rowLength, readVector);
    surface.numCVsU = static_cast<int>(rows.size());
    surface.numCVsV = static_cast<int>(rowLength);
    if (!json.contains("weights")) return;
    const std::string weightsPath = fieldPath(path, "weights");
    const Json& weights = json.at("weights");
    expectArray(weights, weightsPath);
    // Weights need as many rows as cvs and, through readRows, the same row length, so there is one
    // weight per CV.
    if (weights.size() != rows.size())
        throw CaseError(weightsPath, "expected " + std::to_string(rows.size()) + " rows like cvs, found " +
                                         std::to_string(weights.size()));
    surface.weights = readRows(weights, weightsPath, rowLength, readDouble);
}

// The record's own check, its problem placed at the field it names ("knotsU: ..." at knotsU).
void checkSurface(const gxplatform::NurbsSurface& surface, const std::string& path) {
    const std::string problem = gxplatform::surfaceProblem(surface);
    if (problem.empty()) return;
    // "knotsU: expected ..." throws at path.knotsU with only the text after ": ". A problem naming
    // numCVsU or numCVsV is placed at cvs with its whole text, because those counts come from cvs.
    // A problem with no field name stays at `path`.
    const std::size_t colon = problem.find(": ");
    std::string field = colon == std::string::npos ? std::string() : problem.substr(0, colon);
    if (field == "numCVsU" || field == "numCVsV") throw CaseError(fieldPath(path, "cvs"), problem);
    if (field.empty()) throw CaseError(path, problem);
    throw CaseError(fieldPath(path, field), problem.substr(colon + 2));
}

// "surface": {"degreeU", "degreeV", "knotsU", "knotsV", "cvs": rows along u of points along
// v, "weights": the same rows of numbers, "closedU", "closedV"}.
gxplatform::NurbsSurface readSurface(const Json& json, const std::string& path) {
    expectObject(json, path);
    rejectUnknownFields(json, path, {"degreeU", "degreeV", "knotsU", "knotsV", "cvs", "weights", "closedU", "closedV"});
    gxplatform::NurbsSurface surface;
    surface.degreeU = readDegree(requireField(json, path, "degreeU"), fieldPath(path, "degreeU"));
    surface.degreeV = readDegree(requireField(json, path, "degreeV"), fieldPath(path, "degreeV"));
    // The CVs are read after the degrees and before the knots. The counts that degrees, CVs and
    // knots must agree on are checked together only in checkSurface.
    readSurfaceCVs(json, path, surface);
    surface.knotsU = readList(requireField(json, path, "knotsU"), fieldPath(path, "knotsU"), readDouble);
    surface.knotsV = readList(requireField(json, path, "knotsV"), fieldPath(path, "knotsV"), readDouble);
    readOptionalField(json, path, "closedU", readBool, surface.closedU);
    readOptionalField(json, path, "closedV", readBool, surface.closedV);
    checkSurface(surface, path);
    return surface;
}

// A geometry read by `read`, kept for `make`, the stand-in's maker of its shape.
template <auto read, auto make>
ShapeMaker readShape(const Json& json, const std::string& path) {
    // The geometry is read once, here, and captured by value, so the returned maker can build the
    // shape later from only a name and a parent.
    return [geometry = read(json, path)](const std::string& name, const MObject& parent) {
        return make(name, geometry, parent);
    };
}

// The geometries a scene object can hold, one field each, with the node type of the shape
// it makes and the reader that keeps the geometry for the shape's maker.
struct GeometryField {
    const char* field;
    const char* nodeType;
    ShapeMaker (*read)(const Json& json, const std::string& path);
};

// Sphere and surface both make "nurbsSurface" nodes. The order of the rows sets which field
// geometryField meets first.
constexpr GeometryField kGeometryFields[] = {
    {"mesh", "mesh", readShape<readMesh, gxplatform::createMesh>},
    {"curve", "nurbsCurve", readShape<readCurve, gxplatform::createCurve>},
    {"sphere", "nurbsSurface", readShape<readSphere, gxplatform::createSphere>},
    {"surface", "nurbsSurface", readShape<readSurface, gxplatform::createSurface>},
};

// The geometry field of `json`, or null; more than one is a fault.
const GeometryField* geometryField(const Json& json, const std::string& path) {
    const GeometryField* found = nullptr;
    for (const auto& geometry : kGeometryFields) {
        if (!json.contains(geometry.field)) continue;
        // With "mesh" and "surface" both given, the error sits at surface and names "mesh", the
        // earlier row.
        if (found)
            throw CaseError(fieldPath(path, geometry.field), "a scene object holds one geometry, and \"" +
                                                                 std::string(found->field) + "\" is given too");
        found = &geometry;
    }
    return found;
}

// A geometry makes its object a DAG shape of the geometry's node type, which "dag" and
// "type" may only confirm.
void readGeometry(const Json& json, const std::string& path, const GeometryField& geometry, CaseSceneObject& object) {
    // The geometry is read before "dag" and "type" are checked, so a bad geometry is reported
    // first.
    object.makeShape = geometry.read(json.at(geometry.field), fieldPath(path, geometry.field));
    const std::string field = geometry.field;
    // "dag": false beside a geometry throws; leaving "dag" out is accepted.
    if (json.contains("dag") && !object.dag) throw CaseError(fieldPath(path, "dag"), "a " + field + " is a DAG node");
    // An explicit "type" must equal the geometry's node type, for example "nurbsSurface" for a
    // sphere; a missing type is filled in below.
    if (json.contains("type") && object.type != geometry.nodeType)
        throw CaseError(fieldPath(path, "type"),
                        "a " + field + " makes a \"" + geometry.nodeType + "\" node, not \"" + object.type + "\"");
    object.dag = true;
    object.type = geometry.nodeType;
}

}  // namespace

bool isShapeField(const std::string& field) {
    // The matrix and every geometry field in the table count.
    if (field == "matrix") return true;
    for (const auto& geometry : kGeometryFields)
        if (field == geometry.field) return true;
    return false;
}

void readSceneShape(const Json& json, const std::string& path, CaseSceneObject& object) {
    // The geometry is handled first so that a shape's DAG flag is already true when the matrix is
    // checked.
    if (const GeometryField* geometry = geometryField(json, path)) readGeometry(json, path, *geometry, object);
    if (!json.contains("matrix")) return;
    const std::string matrixPath = fieldPath(path, "matrix");
    if (!object.dag) throw CaseError(matrixPath, "only a DAG node (\"dag\": true) has a matrix");
    object.matrix = readMatrix(json.at("matrix"), matrixPath);
}

}  // namespace gxhost
