/*
 * Drives one node of a loaded library for the host. The constructor loads the library, creates the
 * node, hands it its Maya node, collects its attribute declarations and builds the value map from
 * them. Help requests carry a map with the node's name, the node pointer and the host's record
 * pointers.
 */
#include "host/HostSession.h"

#include <gxplatform/Scene.h>

namespace gxhost {
namespace {

// Stand-ins for the host's own records, whose addresses help checks for null.
struct GetAttributes {};
struct RunAttributes {};
// These objects live at namespace scope, so their addresses are non-null and the same for every
// session.
GetAttributes hostGetAttributes;
RunAttributes hostRunAttributes;

}  // namespace

HostSession::HostSession(const std::string& libraryPath, const MObject& mayaNode, const HostFlags& flags)
    : library_(std::make_unique<NodeLibrary>(libraryPath)) {
    node_.reset(library_->create());
    // The node gets its Maya node before it declares its attributes.
    node_->thisMObject = mayaNode;
    node_->declareAttributes(declarations_);
    values_ = buildAttributeMap(declarations_, flags);
}

HostSession::~HostSession() { releaseNodeAndValues(); }

void* HostSession::getAttributesRecord() { return &hostGetAttributes; }
void* HostSession::runAttributesRecord() { return &hostRunAttributes; }

// The maps and declarations are cleared before the node is reset, and all of it happens before
// library_ is destroyed with the session.
void HostSession::releaseNodeAndValues() {
    helpMap_.clear();
    values_.clear();
    declarations_.clear();
    node_.reset();
}

int HostSession::help() {
    // The map is kept in helpMap_ so the reply the library writes into it can be read afterwards.
    helpMap_ = makeHelpMap();
    return library_->help(helpMap_);
}

AttributeMap HostSession::makeHelpMap() {
    AttributeMap map;
    map["HELP"] = valueHolding<GxBoolean>(true);
    map["NODE_NAME"] = valueHolding<GxString>(gxplatform::nodeName(node_->thisMObject));
    map["GX_NODE_PTR"] = valueHolding<GxPtr>(static_cast<void*>(node_.get()));
    map["GET_ATTRIBUTES_PTR"] = valueHolding<GxPtr>(getAttributesRecord());
    map["RUN_ATTRIBUTES_PTR"] = valueHolding<GxPtr>(runAttributesRecord());
    map["DEFORM_ATTRIBUTES_PTR"] = valueHolding<GxPtr>(static_cast<void*>(&deform_));
    return map;
}

}  // namespace gxhost
