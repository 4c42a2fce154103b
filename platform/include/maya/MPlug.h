#pragma once
#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

#include <cstdint>

// A plug of a node's attribute. The default plug is null.
class GXMAYA_API MPlug {
public:
    MPlug() = default;
    bool isNull(MStatus* status = nullptr) const;
    MObject node(MStatus* status = nullptr) const;
    MString name(MStatus* status = nullptr) const;

    bool operator==(const MPlug& other) const { return handle_ == other.handle_; }
    bool operator!=(const MPlug& other) const { return handle_ != other.handle_; }

    // The scene record this plug names; 0 for the null plug.
    explicit MPlug(std::uint64_t handle) : handle_(handle) {}
    std::uint64_t handle() const { return handle_; }

private:
    std::uint64_t handle_ = 0;
};
