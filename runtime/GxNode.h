#pragma once
// The abstract node the host drives. The order of the virtual operations is the
// order of the host's slots and must not change.
#include <maya/MObject.h>
#include <maya/MString.h>
#include <maya/MUIDrawManager.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/AttributeDecl.h"
#include "runtime/AttributeMap.h"
#include "runtime/DeformAttributes.h"
#include "runtime/GxStatus.h"

class GxNode {
public:
    GxNode() = default;
    virtual ~GxNode() = default;

    virtual void declareAttributes(std::vector<AttributeDecl>& declarations) = 0;
    virtual GxStatus run(AttributeMap&, DeformAttributes&) { return kSuccess; }
    virtual void acceptString(MString) {}
    virtual void draw(MHWRender::MUIDrawManager&) {}
    virtual GxStatus checkAttributes(AttributeMap&) { return kNotImplemented; }
    virtual void markAttributesChanged() {}

    MObject thisMObject;  // the Maya node this node serves; set by the host
    std::map<std::string, std::uint64_t> soaBuffers;
    std::map<std::string, std::uint64_t> extraBuffers;
};
