#pragma once
#include <map>
#include <memory>
#include <string>

class GxData;

// Every value that crosses between the host and a node, by key. Keys compare byte for byte.
using AttributeMap = std::map<std::string, std::shared_ptr<GxData>>;
