#pragma once
#include <maya/MStatus.h>
#include <maya/MString.h>

// Messages to the script editor and deferred script execution.
class GXMAYA_API MGlobal {
public:
    static void displayError(const MString& message);
    static void displayInfo(const MString& message);
    static MStatus executePythonCommandOnIdle(const MString& command, bool displayEnabled = false);
};
