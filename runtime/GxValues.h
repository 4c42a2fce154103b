#pragma once
// The value classes of the attribute map. The host creates them; a node reads them,
// writes outputs in place, and creates only the GxString reply of help.
#include <ImathMatrix.h>
#include <ImathVec.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/AttributeMap.h"

// Base of every value. Values are owned by shared pointers made for their concrete
// class, so the destructor is not virtual; it is protected so that no code can
// delete a value through the base.
class GxData {
public:
    // Gives every value run-time type information; never called.
    virtual void typeAnchor() {}

    std::uint64_t reserved = 0;         // host side of the contract; untouched by nodes
    std::vector<std::int32_t> indices;  // logical index of each element of a sparse array

protected:
    GxData() = default;
    GxData(const GxData&) = default;
    GxData& operator=(const GxData&) = default;
    ~GxData() = default;
};

class GxBoolean : public GxData {
public:
    static constexpr const char* className = "GxBoolean";
    bool value = false;
};

class GxInt : public GxData {
public:
    static constexpr const char* className = "GxInt";
    std::int32_t value = 0;
    std::vector<std::int32_t> values;
};

class GxFloat : public GxData {
public:
    static constexpr const char* className = "GxFloat";
    float value = 0.0f;
    std::vector<float> values;
};

class GxDouble : public GxData {
public:
    static constexpr const char* className = "GxDouble";
    double value = 0.0;
    std::vector<double> values;
};

class GxVector : public GxData {
public:
    static constexpr const char* className = "GxVector";
    Imath::V3d value{0.0, 0.0, 0.0};
    std::vector<Imath::V3d> values;
};

class GxMatrix : public GxData {
public:
    static constexpr const char* className = "GxMatrix";
    Imath::M44d value;  // identity
    std::vector<Imath::M44d> values;
};

class GxMesh : public GxData {
public:
    static constexpr const char* className = "GxMesh";
    MObject value;
};

class GxNurbsSurface : public GxData {
public:
    static constexpr const char* className = "GxNurbsSurface";
    MObject value;
};

class GxCompound : public GxData {
public:
    static constexpr const char* className = "GxCompound";
    unsigned char value[16] = {};      // host side; no node reads it
    std::vector<AttributeMap> values;  // one map per element, keyed with the children's full keys
};

class GxMessage : public GxData {
public:
    static constexpr const char* className = "GxMessage";
    MPlug value;
};

class GxString : public GxData {
public:
    static constexpr const char* className = "GxString";
    GxString() = default;
    explicit GxString(std::string text) : value(std::move(text)) {}
    std::string value;
    std::vector<std::string> values;
};

class GxPtr : public GxData {
public:
    static constexpr const char* className = "GxPtr";
    void* value = nullptr;
};
