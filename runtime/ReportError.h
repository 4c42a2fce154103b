#pragma once
#include <maya/MObject.h>

#include <string>

// Shows one error message in the script editor. Every error of a library goes through here.
void reportError(std::string message);

// Reports a failed assert of `node` at the fixed source and line.
void reportAssert(const MObject& node, const char* source, const char* line, const std::string& text);
