#pragma once
// The record through which a node declares one attribute to the host.
#include <cstdint>
#include <string>
#include <vector>

// Declaration type codes; each but kNurbsCurve names the value class of the map entry.
enum AttributeType : std::int32_t {
    kBoolean = 0,       // GxBoolean
    kInt = 1,           // GxInt
    kFloat = 2,         // GxFloat
    kDouble = 3,        // GxDouble
    kVector = 4,        // GxVector
    kMatrix = 5,        // GxMatrix
    kMesh = 6,          // GxMesh
    kNurbsCurve = 7,    // no value: read through plugs
    kNurbsSurface = 8,  // GxNurbsSurface
    kCompound = 10,     // GxCompound
    kMessage = 11,      // GxMessage
    kString = 12,       // GxString
};

struct AttributeDecl {
    AttributeDecl(std::string name_, std::string key_, std::int32_t type_, bool isOutput_)
        : type(type_), name(std::move(name_)), key(std::move(key_)), isOutput(isOutput_) {}

    std::int32_t type;
    std::string name;  // Maya attribute name
    std::string key;   // attribute map key: "<node>__[<sub-node>__]<name>"
    bool isOutput;
    bool keyable = false;
    bool hidden = false;
    bool isArray = false;
    std::vector<AttributeDecl> children;  // members of a compound
    std::vector<std::string> labels;
    double defaultValue[4] = {0.0, 0.0, 0.0, 0.0};
    std::string defaultString;
    bool hasMin = false;
    bool hasMax = false;
    double minValue[4] = {0.0, 0.0, 0.0, 0.0};
    double maxValue[4] = {0.0, 0.0, 0.0, 0.0};
    bool indexed = false;
    bool dataArray = false;
};
