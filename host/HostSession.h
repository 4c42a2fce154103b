#pragma once
// One node of one library, driven the way the host drives it: one operation at a time.
#include <maya/MUIDrawManager.h>

#include <memory>
#include <string>
#include <vector>

#include "host/NodeLibrary.h"
#include "host/ValueFactory.h"
#include "runtime/GxNode.h"

namespace gxhost {

class HostSession {
public:
    // Loads the library, creates its node, gives it `mayaNode`, asks for its
    // declarations and builds the value map from them and `flags`.
    HostSession(const std::string& libraryPath, const MObject& mayaNode, const HostFlags& flags = HostFlags());
    // Releases the node and every value before the library is closed.
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    // The map of a help request: the node and the host's three record pointers.
    AttributeMap makeHelpMap();
    // The help request on a fresh map; the map, with the reply, stays in helpMap().
    int help();
    // The help request on a map of the caller's.
    int help(AttributeMap& map) { return library_->help(map); }
    GxStatus checkAttributes() { return node_->checkAttributes(values_); }
    GxStatus run() { return node_->run(values_, deform_); }
    void draw(MHWRender::MUIDrawManager& drawManager) { node_->draw(drawManager); }
    void markAttributesChanged() { node_->markAttributesChanged(); }
    void acceptString(const MString& text) { node_->acceptString(text); }

    GxNode& node() { return *node_; }
    AttributeMap& values() { return values_; }
    AttributeMap& helpMap() { return helpMap_; }
    DeformAttributes& deformRecord() { return deform_; }
    const std::vector<AttributeDecl>& declarations() const { return declarations_; }

    // The host's records whose addresses a help request carries; help only tests them for null.
    static void* getAttributesRecord();
    static void* runAttributesRecord();

    // The value under `key` as a T; null when missing or of another class.
    template <class T>
    std::shared_ptr<T> value(const std::string& key) const {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : std::dynamic_pointer_cast<T>(it->second);
    }

private:
    void releaseNodeAndValues();

    // Members are declared so that the library outlives everything it made.
    std::unique_ptr<NodeLibrary> library_;
    std::unique_ptr<GxNode> node_;
    std::vector<AttributeDecl> declarations_;
    AttributeMap values_;
    AttributeMap helpMap_;
    DeformAttributes deform_;
};

}  // namespace gxhost
