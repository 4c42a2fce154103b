#pragma once
// A case: one node of one library, the scene around it, its inputs and the operations
// to call, as read from a case file. The "values" entries stay JSON here: they are read
// once the scene and the node's declarations exist (ValueReader.h).
#include <ImathMatrix.h>
#include <ImathVec.h>
#include <maya/MObject.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/CaseConnection.h"
#include "host/CaseJson.h"
#include "host/ValueFactory.h"

namespace gxhost {

// Makes a shape under `parent`, holding the geometry its scene object was given
// (CaseShapeReader.h).
using ShapeMaker = std::function<MObject(const std::string& name, const MObject& parent)>;

struct CaseSceneObject {
    std::string name;
    std::string type;
    bool dag = false;
    std::optional<std::string> parent;  // DAG nodes only; none: under the world
    std::optional<Imath::M44d> matrix;  // DAG nodes only; none: the identity
    ShapeMaker makeShape;               // empty for an object that holds no geometry
    std::string path;                   // place in the case
};

struct CaseDeformer {
    bool enabled = false;
    std::vector<Imath::V3d> points;
    Imath::M44d matrix;                         // identity
    std::optional<std::vector<float>> weights;  // none: the record holds no weights
};

enum class Operation { kHelp, kCheckAttributes, kRun, kDraw, kMarkAttributesChanged, kAcceptString };

struct CaseOperation {
    Operation operation = Operation::kRun;
    std::string name;                      // as the case and the result spell it
    std::string text;                      // acceptString
    HeldJson helpValues = Json::object();  // help: entries laid over the host's help map
    std::string path;                      // place in the case
};

struct Case {
    std::string description;
    std::string library;              // resolved against the case's folder; empty when not named
    std::optional<std::string> node;  // the scene object the node serves; none: a null object
    std::vector<CaseSceneObject> scene;
    HostFlags flags;
    HeldJson values = Json::object();         // entries laid over the map built from the declarations
    std::vector<CaseConnection> connections;  // made once the node's attributes exist
    CaseDeformer deformer;
    std::vector<CaseOperation> operations;
};

// `library` as an absolute path, a relative one taken from `folder` (the working directory
// when empty): the loader would search its own directories for a bare file name.
std::string resolveLibraryPath(const std::string& library, const std::string& folder);

// Reads a case document; a relative library path is taken from `caseFolder`. The value
// entries are moved out of `document` rather than copied. Throws CaseError naming the place
// of the first fault.
Case parseCase(Json& document, const std::string& caseFolder);
// Reads and parses the case file at `path`; faults of the file itself have an empty place.
Case readCaseFile(const std::string& path);

}  // namespace gxhost
