#pragma once
#include <string>

// Returns `text` with every occurrence of `token` replaced by `value`, taken from left
// to right without overlap. The scan resumes right behind each inserted value, so a
// value is never scanned again while the text behind it still is. An empty token
// leaves the text as it is.
std::string replaceAll(std::string text, const std::string& token, const std::string& value);
