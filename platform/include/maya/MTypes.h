#pragma once
// Basic types shared by the stand-in headers.

#if defined(_WIN32)
#define GXMAYA_API __declspec(dllimport)
#else
#define GXMAYA_API __attribute__((visibility("default")))
#endif

namespace MSpace {
enum Space { kInvalid = 0, kTransform, kPreTransform, kPostTransform, kWorld, kObject = kPreTransform };
}
