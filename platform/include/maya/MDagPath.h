#pragma once
#include <maya/MObject.h>
#include <maya/MStatus.h>

#include <cstdint>

// A path to a node of the DAG.
class GXMAYA_API MDagPath {
public:
    MDagPath() = default;
    static MStatus getAPathTo(const MObject& node, MDagPath& path);

    bool isValid(MStatus* status = nullptr) const;
    MObject node(MStatus* status = nullptr) const;
    // Number of children of the node at the end of the path; 0 for an invalid path.
    unsigned int childCount(MStatus* status = nullptr) const;

private:
    MObject node_;
};
