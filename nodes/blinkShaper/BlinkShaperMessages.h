#pragma once
// Every text the eyelid library shows, in one place: the sources and lines that its
// asserts name, the fixed texts, the formatters that fill the variable ones, and the
// script editor's info line that shows a notice.
//
// A formatter measures its text first and formats it into a string of exactly that
// length, so no value, however long, is ever cut or overflows a buffer.
#include <string>

namespace blinkShaper {
namespace text {

// The source and line that help's assert names.
constexpr const char* kHelpSource = "blinkShaper";
constexpr const char* kHelpLine = "90";

// The sources that the solver's asserts name.
constexpr const char* kRunSource = "./blinkShaper__eyes__run";
constexpr const char* kDeformSource = "./blinkShaper__eyes__deform";

// The lines of the vertex-layout size checks (kRunSource) and the names of the
// vertex-layout lists, as the size and index texts print them, are columns of
// layout/VertexLayoutLists.def.

// The curve pass's assert after a lid curve that could not be read (kRunSource); its
// text is the curve status's error string.
constexpr const char* kCurveReadLine = "139";
// The curve pass's assert when the eyeball sphere's intersector cannot be made.
constexpr const char* kIntersectorLine = "150";
constexpr const char* kIntersectorFailedText = "MNurbsIntersector::create FAILED\n";

// The deformation pass's drive-curve assert (kDeformSource): a drive curve that could not
// be read, or two drive curves that do not fit the eye; its text is the status's error
// string.
constexpr const char* kDriveCurvesLine = "34";

// The expected count in the text of an upInnerLine without entries.
constexpr int kNoColumnsExpected = -1;

// Guards of the run beyond the size checks (kRunSource): a vertex index outside the
// base points, in an eye's layout or in the soft-region stream, and lid keys from which
// no start line can be computed.
constexpr const char* kLayoutVertexLine = "53";
constexpr const char* kStartLineLine = "151";
constexpr const char* kSoftRegionVertexLine = "161";
constexpr const char* kSoftRegionName = "softRegion";

// Guards of the deformation pass (kDeformSource): a vertex index outside the record's
// points (checked before anything is written), and drive curves with fewer CVs than
// the eye has columns (then the drive-curve assert follows, as for a mismatch).
constexpr const char* kDeformVertexLine = "28";

}  // namespace text

// "[<listName>] contains <count> elements, and there should be <expected> (upInnerLine)"
// The closing "(upInnerLine)" stands whichever list is named.
std::string formatListSize(const char* listName, int count, int expected);

// "[<listName>] contains <count> elements, and there should be 2"
std::string formatCornerSize(const char* listName, int count);

// "eyesData[<eyeIndex>].nurbsSphere is NULL"
std::string formatNullSphere(int eyeIndex);

// "eyesData[<eyeIndex>].upperCurve and eyesData[<eyeIndex>].lowerCurve have different number of points"
std::string formatCurvePointMismatch(int eyeIndex);

// "<plugName> is NULL"
std::string formatUnconnectedCurve(const char* plugName);

// "[<listName>] contains vertex <index>, and there should be 0 to <basePointCount - 1> (basePoints)"
std::string formatVertexOutOfRange(const char* listName, int index, int basePointCount);

// "eyesData[<eyeIndex>].startLine cannot be computed: the upper lid's open base lies on its closed line"
std::string formatStartLineNoUpperTravel(int eyeIndex);

// "eyesData[<eyeIndex>].startLine cannot be computed: the lid keys give no finite value"
std::string formatStartLineNotFinite(int eyeIndex);

// "<plugName> the number of CV points is not equal <expected>"
// The number is the expected count, not the count found.
std::string formatCurveCvCount(const char* plugName, int expected);

// "[<listName>] contains vertex <index>, and there should be 0 to <pointCount - 1> (points)"
std::string formatPointOutOfRange(const char* listName, int index, int pointCount);

// "eyesData[<eyeIndex>].upperCurve and eyesData[<eyeIndex>].lowerCurve have <count> points, and there should be
// at least <columnCount>" (on one line)
std::string formatDriveCurvesTooShort(int eyeIndex, int count, int columnCount);

// A fault that a pure check of the run found: the line and text of the assert message
// that the driver reports (source kRunSource).
struct RunFault {
    const char* line = "";
    std::string text;
};

// The info-level twin of the runtime's reportError: shows one notice in the script
// editor, without the node's name. The caller goes on; nothing fails.
void reportInfo(std::string message);

}  // namespace blinkShaper
