// The eyelid library's formatters, each filling one fixed printf-style text, and its
// info line.
#include "nodes/blinkShaper/BlinkShaperMessages.h"

#include <maya/MGlobal.h>
#include <maya/MString.h>

#include <cstdio>

namespace blinkShaper {

namespace {

// Measures the filled text, then formats it into a string of exactly that length (the
// terminating NUL lands on the string's own terminator). Empty if formatting fails.
template <class... Values>
std::string formatString(const char* format, Values... values) {
    // With a null buffer and size 0, snprintf writes nothing and returns the length the filled
    // text needs, NUL excluded, or a negative value on an encoding error.
    const int length = std::snprintf(nullptr, 0, format, values...);
    // An empty result and a formatting error both come back as an empty string.
    if (length <= 0) return std::string();
    std::string filled(static_cast<std::size_t>(length), '\0');
    // For formatNullSphere(3) the length is 31, so 32 bytes are allowed and the last of them is
    // the NUL.
    std::snprintf(filled.data(), filled.size() + 1, format, values...);
    return filled;
}

}  // namespace

std::string formatListSize(const char* listName, int count, int expected) {
    return formatString("[%s] contains %i elements, and there should be %i (upInnerLine)", listName, count, expected);
}

std::string formatCornerSize(const char* listName, int count) {
    return formatString("[%s] contains %i elements, and there should be 2", listName, count);
}

std::string formatNullSphere(int eyeIndex) { return formatString("eyesData[%d].nurbsSphere is NULL", eyeIndex); }

std::string formatCurvePointMismatch(int eyeIndex) {
    // The format names the eye twice, so eyeIndex is passed twice.
    return formatString("eyesData[%d].upperCurve and eyesData[%d].lowerCurve have different number of points", eyeIndex,
                        eyeIndex);
}

std::string formatUnconnectedCurve(const char* plugName) { return formatString("%s is NULL", plugName); }

std::string formatVertexOutOfRange(const char* listName, int index, int basePointCount) {
    // The message shows the highest valid index, not the count: 100 base points read "0 to 99",
    // and 0 base points read "0 to -1".
    return formatString("[%s] contains vertex %i, and there should be 0 to %i (basePoints)", listName, index,
                        basePointCount - 1);
}

std::string formatStartLineNoUpperTravel(int eyeIndex) {
    return formatString("eyesData[%d].startLine cannot be computed: the upper lid's open base lies on its closed line",
                        eyeIndex);
}

std::string formatStartLineNotFinite(int eyeIndex) {
    return formatString("eyesData[%d].startLine cannot be computed: the lid keys give no finite value", eyeIndex);
}

std::string formatCurveCvCount(const char* plugName, int expected) {
    return formatString("%s the number of CV points is not equal %i", plugName, expected);
}

std::string formatPointOutOfRange(const char* listName, int index, int pointCount) {
    // Same bound as formatVertexOutOfRange, taken from the record's point count instead of the
    // base points.
    return formatString("[%s] contains vertex %i, and there should be 0 to %i (points)", listName, index,
                        pointCount - 1);
}

std::string formatDriveCurvesTooShort(int eyeIndex, int count, int columnCount) {
    // eyeIndex again fills both eye slots; count and columnCount follow in that order.
    return formatString(
        "eyesData[%d].upperCurve and eyesData[%d].lowerCurve have %d points, and there should be at least %d", eyeIndex,
        eyeIndex, count, columnCount);
}

void reportInfo(std::string message) {
    // The length is passed explicitly so MString takes exactly the string's characters.
    MGlobal::displayInfo(MString(message.c_str(), static_cast<int>(message.size())));
}

}  // namespace blinkShaper
