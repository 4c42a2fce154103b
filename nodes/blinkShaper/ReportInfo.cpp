#include "nodes/blinkShaper/ReportInfo.h"

#include <maya/MGlobal.h>
#include <maya/MString.h>

namespace blinkShaper {

void reportInfo(std::string message) {
    MGlobal::displayInfo(MString(message.c_str(), static_cast<int>(message.size())));
}

}  // namespace blinkShaper
