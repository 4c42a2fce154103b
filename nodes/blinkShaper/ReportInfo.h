#pragma once
// The info-level twin of the runtime's reportError: shows one notice in the script
// editor, without the node's name. The caller goes on; nothing fails.
#include <string>

namespace blinkShaper {

void reportInfo(std::string message);

}  // namespace blinkShaper
