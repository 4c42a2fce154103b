#pragma once
// The two functions every node library exports, and the macro that exports them.
#include "runtime/AttributeMap.h"

class GxNode;

#if defined(_WIN32)
#define GX_EXPORT extern "C" __declspec(dllexport)
#else
#define GX_EXPORT extern "C" __attribute__((visibility("default")))
#endif

using GxCreateFunction = GxNode* (*)();
using GxHelpFunction = int (*)(AttributeMap&);
