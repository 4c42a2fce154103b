#pragma once
#include "runtime/AttributeMap.h"

// The help request every library answers: checks the three host record pointers and
// replies "Commands: " under "OUTPUT". `source` and `line` name the library's shell in
// its assert message. Returns 0 after the reply, 1 after one reported fault. Never throws.
int answerHelpRequest(AttributeMap& map, const char* source, const char* line) noexcept;
