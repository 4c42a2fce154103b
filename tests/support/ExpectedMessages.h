#pragma once
// The texts that tests expect a node to show, written out here rather than taken from the
// runtime's formatters, so that a wrong format fails the tests.
#include <maya/MStatus.h>

#include <string>

namespace expected {

// "<node>: get attributes: cannot find '<key>' (<class>) attribute"
inline std::string cannotFind(const std::string& node, const std::string& key, const std::string& className) {
    return node + ": get attributes: cannot find '" + key + "' (" + className + ") attribute";
}

// "<node>: get attributes: invalid type of '<key>' (<class> expected)"
inline std::string invalidType(const std::string& node, const std::string& key, const std::string& className) {
    return node + ": get attributes: invalid type of '" + key + "' (" + className + " expected)";
}

// "<node>: ASSERT error (<source>:<line>): <text>"
inline std::string assertion(const std::string& node, const std::string& source, const std::string& line,
                             const std::string& text) {
    return node + ": ASSERT error (" + source + ":" + line + "): " + text;
}

// Maya's words for a failed status, as the stand-in gives them: the text of a curve
// fault's assert and the end of its perror lines.
inline std::string failureText() { return MStatus(MStatus::kFailure).errorString().asChar(); }

}  // namespace expected
