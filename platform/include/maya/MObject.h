#pragma once
#include <maya/MTypes.h>

#include <cstdint>

// A handle on a node of the scene. The default handle is null.
class GXMAYA_API MObject {
public:
    MObject() = default;
    bool isNull() const { return handle_ == 0; }
    bool operator==(const MObject& other) const { return handle_ == other.handle_; }
    bool operator!=(const MObject& other) const { return handle_ != other.handle_; }

    // The scene record this handle names; 0 for the null handle.
    explicit MObject(std::uint64_t handle) : handle_(handle) {}
    std::uint64_t handle() const { return handle_; }

private:
    std::uint64_t handle_ = 0;
};
