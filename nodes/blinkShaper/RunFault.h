#pragma once
// A fault that a pure check of the run found: the line and text of the assert message
// that the driver reports (source "./blinkShaper__eyes__run").
#include <string>

namespace blinkShaper {

struct RunFault {
    const char* line = "";
    std::string text;
};

}  // namespace blinkShaper
