/*
 * Creates the case's scene objects in listed order and records each name's MObject in a SceneNames
 * map. A DAG object is parented under an object named earlier in the list and gets its local
 * matrix when one was given. sceneObject later resolves the node's name against that map.
 */
#include "host/CaseScene.h"

#include <gxplatform/Scene.h>
#include <gxplatform/SceneGeometry.h>

namespace gxhost {
namespace {

// Only objects already built are searched, so a parent must come earlier in the list; a forward
// reference or a reference to the object itself fails as "before this one".
MObject parentOf(const CaseSceneObject& object, const SceneNames& names) {
    if (!object.parent) return MObject();
    const std::string path = fieldPath(object.path, "parent");
    auto it = names.find(*object.parent);
    if (it == names.end()) throw CaseError(path, "no scene object named \"" + *object.parent + "\" before this one");
    const MObject parent = it->second;
    if (!gxplatform::isDagNode(parent)) throw CaseError(path, "\"" + *object.parent + "\" is not a DAG node");
    return parent;
}

// A shape holding its geometry, or any other DAG node, with its local matrix. The geometry
// was checked when the case was read, so the scene accepts it.
MObject createDagObject(const CaseSceneObject& object, const MObject& parent) {
    // A shape is made by its makeShape callback; any other DAG node is created by its type. The
    // matrix is set only when the case gave one.
    const MObject made = object.makeShape ? object.makeShape(object.name, parent)
                                          : gxplatform::createDagNode(object.name, object.type, parent);
    if (object.matrix) gxplatform::setLocalMatrix(made, *object.matrix);
    return made;
}

}  // namespace

SceneNames buildScene(const std::vector<CaseSceneObject>& objects) {
    SceneNames names;
    for (const auto& object : objects) {
        // A duplicate name is refused before anything is created for it, so the map holds exactly
        // one entry per scene object.
        if (names.count(object.name))
            throw CaseError(fieldPath(object.path, "name"), "\"" + object.name + "\" is already in the scene");
        names[object.name] = object.dag ? createDagObject(object, parentOf(object, names))
                                        : gxplatform::createNode(object.name, object.type);
    }
    return names;
}

// An absent name yields a null MObject; a name that was given but matches no object throws at
// `path`.
MObject sceneObject(const SceneNames& names, const std::optional<std::string>& name, const std::string& path) {
    if (!name) return MObject();
    auto it = names.find(*name);
    if (it == names.end()) throw CaseError(path, "no scene object named \"" + *name + "\"");
    return it->second;
}

}  // namespace gxhost
