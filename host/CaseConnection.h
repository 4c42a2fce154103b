#pragma once
// One connection of a case: a source plug into a destination plug, each written as
// MPlug::name spells it, "node.attribute" ("eyeSphereShape.worldSpace[0]",
// "blinkShaper1.eyesData[0].nurbsSphere").
#include <string>

namespace gxhost {

struct CaseConnection {
    std::string source;
    std::string destination;
    std::string path;  // place in the case
};

}  // namespace gxhost
