#pragma once
// What the value entries of cases and results can refer to, shared by their reader and writer.
#include <map>
#include <string>
#include <type_traits>
#include <utility>

#include "host/CaseScene.h"

namespace gxhost {

struct ValueContext {
    SceneNames scene;  // the objects a GxMesh, GxNurbsSurface or GxMessage can name
    // The pointers a GxPtr can hold by name: "node" (the GxNode) and the host's records
    // "GetAttributes", "RunAttributes", "DeformAttributes".
    std::map<std::string, void*> pointers;
};

// Whether the value class carries an array of elements next to its single value.
template <class T, class = void>
struct HasValues : std::false_type {};
template <class T>
struct HasValues<T, std::void_t<decltype(std::declval<T&>().values)>> : std::true_type {};

}  // namespace gxhost
