#pragma once
// The control-creation script that the curve-chain node hands to Maya when its
// controls group does not hold numControls children.
#include <cstdint>
#include <string>

namespace splineChain {

// The script's Python text (pymel; valid in Python 2.7 and 3) with the placeholders
// "<CONTROLS>", "<PATTERN>", "<TEMPLATE>", "<COUNT>" and "<THIS>", each once, near the
// top. Built when the library loads; every update fills in its own copy.
extern const std::string controlScript;

// What one control update puts into the script.
struct ControlScriptValues {
    std::string controlsName;      // the controls group
    std::string controlPattern;    // the control name pattern, with "{i}" for the control's number
    std::string templateName;      // the template control
    std::int32_t numControls = 0;  // goes in as a bare decimal number
    std::string thisName;          // the curve-chain node itself
};

// One placeholder of the script and the text that one update puts in its place.
struct Placeholder {
    const char* token;
    std::string value;
};

// Returns `text` with every occurrence of the placeholder's token replaced by its value,
// taken from left to right without overlap. The scan resumes right behind each inserted
// value, so a value is never scanned again while the text behind it still is. An empty
// token leaves the text as it is.
std::string replaceAll(std::string text, const Placeholder& placeholder);

// `text` as the content of a double-quoted Python literal: backslash, double quote,
// carriage return and line feed become \\ \" \r \n; every other byte stays as it is.
std::string escapeForPythonLiteral(const std::string& text);

// A copy of controlScript with the placeholders filled in, in the order controls,
// pattern, template, count, this; each pass scans the whole text, values inserted by
// the passes before it included.
std::string fillControlScript(const ControlScriptValues& values);

}  // namespace splineChain
