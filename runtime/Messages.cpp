/*
 * Builds the error texts the nodes show. nodeNameOf reads the Maya node's name, and the three
 * formatters put that name in front of a fixed wording that carries either the attribute key and
 * class, or the assert's source, line and text.
 */
#include "runtime/Messages.h"

#include <maya/MFnDependencyNode.h>
#include <maya/MString.h>

std::string nodeNameOf(const MObject& node) {
    MFnDependencyNode fn(node);
    MString name = fn.name();
    return std::string(name.asChar(), name.length());
}

std::string cannotFindMessage(const std::string& nodeName, const std::string& key, const char* className) {
    return nodeName + ": get attributes: cannot find '" + key + "' (" + className + ") attribute";
}

std::string invalidTypeMessage(const std::string& nodeName, const std::string& key, const char* className) {
    return nodeName + ": get attributes: invalid type of '" + key + "' (" + className + " expected)";
}

std::string assertMessage(const std::string& nodeName, const char* source, const char* line, const std::string& text) {
    return nodeName + ": ASSERT error (" + source + ":" + line + "): " + text;
}
