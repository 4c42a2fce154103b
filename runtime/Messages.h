#pragma once
// The message formats every node library shares.
#include <maya/MObject.h>

#include <string>

// The name of the Maya node behind `node`, byte for byte; empty for a null object.
std::string nodeNameOf(const MObject& node);

// "<node>: get attributes: cannot find '<key>' (<class>) attribute"
std::string cannotFindMessage(const std::string& nodeName, const std::string& key, const char* className);
// "<node>: get attributes: invalid type of '<key>' (<class> expected)"
std::string invalidTypeMessage(const std::string& nodeName, const std::string& key, const char* className);
// "<node>: ASSERT error (<source>:<line>): <text>"
std::string assertMessage(const std::string& nodeName, const char* source, const char* line, const std::string& text);
