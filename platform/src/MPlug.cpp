/*
 * Answers plug queries by looking up the plug's record in the shared scene store by its handle,
 * with the scene lock taken first in every method. A handle that no longer names a record behaves
 * as a null plug: queries return empty values, and where they use recordOf they report
 * kInvalidParameter. Each record links to its node, its declared attribute, a parent plug (the
 * array for an element, the compound for a child) and a connection source. An index of 0 or more
 * marks an element. Navigation results pass through found, which turns handle 0 into a null plug.
 */
#include <maya/MPlug.h>

#include <limits>

#include "platform/src/PlugNavigation.h"
#include "platform/src/SceneStore.h"

using gxplatform::detail::Lock;
using gxplatform::detail::PlugRecord;
using gxplatform::detail::scene;
using gxplatform::detail::setStatus;

namespace {

// The plug's record, with the status of a call that needs one.
const PlugRecord* recordOf(std::uint64_t handle, MStatus* status) {
    // Sets kSuccess whenever the record exists, even if its node or attribute has since gone.
    const PlugRecord* record = scene().plug(handle);
    setStatus(status, record ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return record;
}

// A navigation result: the plug, or the null plug and kInvalidParameter.
MPlug found(std::uint64_t handle, MStatus* status) {
    // Handle 0 stands for no plug at all.
    setStatus(status, handle ? MStatus::kSuccess : MStatus::kInvalidParameter);
    return MPlug(handle);
}

// Null when the store has no attribute record for the plug's attributeHandle.
const gxplatform::detail::AttributeRecord* declaredAttribute(const PlugRecord& plug) {
    return scene().attribute(plug.attributeHandle);
}

}  // namespace

// Always reports success, so only the return value tells whether the plug is null.
bool MPlug::isNull(MStatus* status) const {
    Lock lock(scene().mutex);
    setStatus(status, MStatus::kSuccess);
    return scene().plug(handle_) == nullptr;
}

MObject MPlug::node(MStatus* status) const {
    Lock lock(scene().mutex);
    auto* record = recordOf(handle_, status);
    // A plug record can outlive its node. In that case the result is a null MObject while the
    // status stays kSuccess.
    return record && scene().node(record->node) ? MObject(record->node) : MObject();
}

MObject MPlug::attribute(MStatus* status) const {
    Lock lock(scene().mutex);
    auto* record = recordOf(handle_, status);
    return record && declaredAttribute(*record) ? MObject(record->attributeHandle) : MObject();
}

MString MPlug::name(MStatus* status) const {
    Lock lock(scene().mutex);
    if (!recordOf(handle_, status)) return MString();
    const std::string text = scene().plugName(handle_);
    return MString(text.c_str(), static_cast<int>(text.size()));
}

bool MPlug::isArray(MStatus* status) const {
    Lock lock(scene().mutex);
    auto* record = recordOf(handle_, status);
    // Elements are never arrays. Otherwise the declared attribute decides, and a plug with no
    // declared attribute counts as an array only once it has elements.
    return record && gxplatform::detail::isArrayPlug(scene(), *record);
}

bool MPlug::isElement(MStatus* status) const {
    Lock lock(scene().mutex);
    auto* record = recordOf(handle_, status);
    // A logical index of 0 or more marks an element.
    return record && record->index >= 0;
}

bool MPlug::isCompound(MStatus* status) const {
    Lock lock(scene().mutex);
    auto* record = recordOf(handle_, status);
    auto* attribute = record ? declaredAttribute(*record) : nullptr;
    // Compound means that the declared attribute has children. An element of a compound array
    // shares its array's attribute, so it counts as compound too.
    return attribute && !attribute->children.empty();
}

bool MPlug::isChild(MStatus* status) const {
    Lock lock(scene().mutex);
    auto* record = recordOf(handle_, status);
    // A child has a parent but no index, because an element's parent is its array.
    return record && record->parent != 0 && record->index < 0;
}

unsigned int MPlug::numElements(MStatus* status) const {
    Lock lock(scene().mutex);
    const PlugRecord* record = scene().plug(handle_);
    const bool array = record && gxplatform::detail::isArrayPlug(scene(), *record);
    // Does not go through recordOf, so a live plug that is not an array also reports
    // kInvalidParameter.
    setStatus(status, array ? MStatus::kSuccess : MStatus::kInvalidParameter);
    // Counts the elements that exist, not the highest logical index. Example: elements at logical
    // 0 and 5 give 2.
    return array ? static_cast<unsigned int>(record->elements.size()) : 0u;
}

MPlug MPlug::elementByPhysicalIndex(unsigned int physicalIndex, MStatus* status) const {
    Lock lock(scene().mutex);
    auto* record = scene().plug(handle_);
    const bool inRange =
        record && gxplatform::detail::isArrayPlug(scene(), *record) && physicalIndex < record->elements.size();
    // The physical index is the position in elements, and .second is the element's plug handle.
    // Example: with elements {(0, h1), (5, h2)}, physical index 1 gives h2, whose logical index is
    // 5.
    return found(inRange ? record->elements[physicalIndex].second : 0, status);
}

unsigned int MPlug::logicalIndex(MStatus* status) const {
    Lock lock(scene().mutex);
    auto* record = scene().plug(handle_);
    const bool element = record && record->index >= 0;
    setStatus(status, element ? MStatus::kSuccess : MStatus::kInvalidParameter);
    // A plug that is not an element returns the largest unsigned int.
    return element ? static_cast<unsigned int>(record->index) : std::numeric_limits<unsigned int>::max();
}

MPlug MPlug::array(MStatus* status) const {
    Lock lock(scene().mutex);
    auto* record = scene().plug(handle_);
    // Only an element has an array parent, so a child of a compound gives the null plug.
    return found(record && record->index >= 0 ? record->parent : 0, status);
}

unsigned int MPlug::numChildren(MStatus* status) const {
    Lock lock(scene().mutex);
    auto* record = recordOf(handle_, status);
    auto* attribute = record ? declaredAttribute(*record) : nullptr;
    // Reports kSuccess with 0 children when the plug exists but has no declared attribute.
    return attribute ? static_cast<unsigned int>(attribute->children.size()) : 0u;
}

MPlug MPlug::child(const MObject& attribute, MStatus* status) const {
    Lock lock(scene().mutex);
    auto& s = scene();
    auto* record = s.plug(handle_);
    auto* childAttribute = s.attribute(attribute.handle());
    std::uint64_t child = 0;
    // The attribute must be declared as a direct child of this plug's own declared attribute, so a
    // plug without a declared attribute finds no child here.
    if (record && childAttribute && record->attributeHandle != 0 && childAttribute->parent == record->attributeHandle)
        child = gxplatform::detail::childPlug(s, handle_, childAttribute->name);
    return found(child, status);
}

MPlug MPlug::child(unsigned int index, MStatus* status) const {
    Lock lock(scene().mutex);
    auto& s = scene();
    auto* record = s.plug(handle_);
    auto* attribute = record ? declaredAttribute(*record) : nullptr;
    std::uint64_t child = 0;
    // index counts through the declared children in their stored order.
    if (attribute && index < attribute->children.size())
        if (auto* childAttribute = s.attribute(attribute->children[index]))
            child = gxplatform::detail::childPlug(s, handle_, childAttribute->name);
    return found(child, status);
}

MPlug MPlug::parent(MStatus* status) const {
    Lock lock(scene().mutex);
    auto* record = scene().plug(handle_);
    // Only children have a parent here. An element gives the null plug, and array reaches its
    // array instead.
    return found(record && record->index < 0 ? record->parent : 0, status);
}

MPlug MPlug::source(MStatus* status) const {
    Lock lock(scene().mutex);
    auto* record = recordOf(handle_, status);
    // A source whose node was deleted since is no connection any more.
    return record && scene().plug(record->source) ? MPlug(record->source) : MPlug();
}

bool MPlug::isDestination(MStatus* status) const {
    Lock lock(scene().mutex);
    auto* record = recordOf(handle_, status);
    // The plug is a destination only while its source plug still has a record in the store.
    return record && scene().plug(record->source) != nullptr;
}
