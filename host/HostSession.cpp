#include "host/HostSession.h"

#include <gxplatform/Scene.h>

namespace gxhost {
namespace {

// Stand-ins for the host's own records, whose addresses help checks for null.
struct GetAttributes {};
struct RunAttributes {};
GetAttributes hostGetAttributes;
RunAttributes hostRunAttributes;

std::shared_ptr<GxPtr> pointerValue(void* pointer) {
    auto value = std::make_shared<GxPtr>();
    value->value = pointer;
    return value;
}

}  // namespace

HostSession::HostSession(const std::string& libraryPath, const MObject& mayaNode, const HostFlags& flags)
    : library_(std::make_unique<NodeLibrary>(libraryPath)) {
    node_.reset(library_->create());
    node_->thisMObject = mayaNode;
    node_->declareAttributes(declarations_);
    values_ = buildAttributeMap(declarations_, flags);
}

HostSession::~HostSession() { releaseNodeAndValues(); }

void* HostSession::getAttributesRecord() { return &hostGetAttributes; }
void* HostSession::runAttributesRecord() { return &hostRunAttributes; }

void HostSession::releaseNodeAndValues() {
    helpMap_.clear();
    values_.clear();
    declarations_.clear();
    node_.reset();
}

int HostSession::help() {
    helpMap_ = makeHelpMap();
    return library_->help(helpMap_);
}

AttributeMap HostSession::makeHelpMap() {
    AttributeMap map;
    auto helpFlag = std::make_shared<GxBoolean>();
    helpFlag->value = true;
    map["HELP"] = helpFlag;
    map["NODE_NAME"] = std::make_shared<GxString>(gxplatform::nodeName(node_->thisMObject));
    map["GX_NODE_PTR"] = pointerValue(node_.get());
    map["GET_ATTRIBUTES_PTR"] = pointerValue(getAttributesRecord());
    map["RUN_ATTRIBUTES_PTR"] = pointerValue(runAttributesRecord());
    map["DEFORM_ATTRIBUTES_PTR"] = pointerValue(&deform_);
    return map;
}

}  // namespace gxhost
