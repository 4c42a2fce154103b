/*
 * Shows errors through MGlobal::displayError; reportAssert builds an assert message headed by the
 * node's name and shows it the same way.
 */
#include "runtime/ReportError.h"

#include <maya/MGlobal.h>
#include <maya/MString.h>

#include "runtime/Messages.h"

void reportError(std::string message) {
    MGlobal::displayError(MString(message.c_str(), static_cast<int>(message.size())));
}

void reportAssert(const MObject& node, const char* source, const char* line, const std::string& text) {
    reportError(assertMessage(nodeNameOf(node), source, line, text));
}
