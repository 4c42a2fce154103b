// The node's 22 attributes as the host creates them.
#include "MyNode.h"

namespace {

// One row describes one host attribute. The default, min and max are held as doubles and land in
// element 0 of the declaration's arrays.
struct DeclarationRow {
    const char* name;
    std::int32_t type;
    bool isOutput;
    bool keyable;
    bool hidden;
    bool isArray;
    bool indexed;
    double defaultValue;
    bool hasMin;
    double minValue;
    bool hasMax;
    double maxValue;
};

// A declaration's key is this prefix followed by its name, for example "splineChain__numControls".
constexpr const char* kKeyPrefix = "splineChain__";
// This text is given to every kString row; in kRows only controlPattern is a kString row.
constexpr const char* kDefaultPattern = "path_{i}_control";

// name, type, output, keyable, hidden, array, indexed, default, hasMin, min, hasMax, max
constexpr DeclarationRow kRows[] = {
    {"parentInverseMatrix", kMatrix, false, false, true, false, false, 0, false, 0, false, 0},
    {"numControls", kInt, false, false, false, false, false, 2, true, 2, false, 0},
    {"controlPattern", kString, false, false, false, false, false, 0, false, 0, false, 0},
    {"controlTemplate", kMessage, false, false, false, false, false, 0, false, 0, false, 0},
    {"controls", kMessage, false, false, false, false, false, 0, false, 0, false, 0},
    {"controlMatrices", kMatrix, false, false, true, true, true, 0, false, 0, false, 0},
    {"baseLength", kDouble, false, true, false, false, false, 5, true, 0, false, 0},
    {"autoTangents", kDouble, false, true, false, true, true, 1, true, 0, true, 1},
    {"pins", kFloat, false, true, false, true, true, 0, true, 0, true, 1},
    {"tangentScale", kDouble, false, true, false, false, false, 0.33, true, 0.01, false, 0},
    {"tipRotation", kDouble, false, true, false, false, false, 0.5, true, 0, true, 1},
    {"stretch", kDouble, false, true, false, false, false, 0, true, 0, true, 1},
    {"move", kDouble, false, true, false, false, false, 0, false, 0, false, 0},
    {"reverse", kDouble, false, true, false, false, false, 0, true, 0, true, 1},
    {"squash", kDouble, false, true, false, false, false, 0, true, 0, true, 1},
    {"waveAmplitude", kDouble, false, true, false, false, false, 0, false, 0, false, 0},
    {"waveFrequency", kDouble, false, true, false, false, false, 0, false, 0, false, 0},
    {"waveOffset", kDouble, false, true, false, false, false, 0, false, 0, false, 0},
    {"numTransform", kInt, false, false, false, false, false, 2, true, 1, false, 0},
    {"outputTranslate", kVector, true, false, true, true, false, 0, false, 0, false, 0},
    {"outputRotate", kVector, true, false, true, true, false, 0, false, 0, false, 0},
    {"outputScale", kVector, true, false, true, true, false, 0, false, 0, false, 0},
};

// The name, the prefixed key, the type and the output flag go to the constructor. defaultValue[0]
// is set on every row, even message, matrix and vector rows, where the row holds 0.
AttributeDecl declarationOf(const DeclarationRow& row) {
    AttributeDecl declaration(row.name, std::string(kKeyPrefix) + row.name, row.type, row.isOutput);
    declaration.keyable = row.keyable;
    declaration.hidden = row.hidden;
    declaration.isArray = row.isArray;
    declaration.indexed = row.indexed;
    declaration.defaultValue[0] = row.defaultValue;
    // The choice is made by type and not by name, so any kString row added later would get the
    // same pattern.
    if (row.type == kString) declaration.defaultString = kDefaultPattern;
    // A row without a minimum leaves hasMin and minValue as the constructor set them. Example:
    // numControls gets default 2 and minimum 2, with no maximum.
    if (row.hasMin) {
        declaration.hasMin = true;
        declaration.minValue[0] = row.minValue;
    }
    // The maximum follows the same rule; tipRotation, for instance, is bounded to [0, 1].
    if (row.hasMax) {
        declaration.hasMax = true;
        declaration.maxValue[0] = row.maxValue;
    }
    return declaration;
}

}  // namespace

// Rows are appended in kRows order without clearing `declarations`: 19 inputs followed by the 3
// outputs.
void MyNode::declareAttributes(std::vector<AttributeDecl>& declarations) {
    for (const auto& row : kRows) declarations.push_back(declarationOf(row));
}
