#pragma once
// Reading one lid curve of an eye through the node's plugs: from the eye's element of
// the eyesData plug to the curve child, to the plug connected into it, to its curve node,
// whose CVs are read in world space. The curve pass reads its lid curves with it, the
// deform pass its drive curves.
#include <maya/MFnDependencyNode.h>
#include <maya/MPlug.h>
#include <maya/MPointArray.h>
#include <maya/MStatus.h>

namespace blinkShaper {

// The expected count that turns the count check off.
constexpr int kAnyCvCount = -1;

// Reads the CVs of the curve connected to `attributeName` of `elementPlug` into `points`.
// `status` is the eye's curve status across its reads: a failed read makes it kFailure
// and prints one perror line, a good read leaves it as it was. A read fails with nothing
// connected ("<child plug> is NULL"; `points` keeps what it held), or with an expected
// count of 0 or more that the CVs do not match ("<child plug> the number of CV points is
// not equal <expected>").
void getCurveCVs(const MFnDependencyNode& node, const MPlug& elementPlug, const char* attributeName,
                 MPointArray& points, int expectedCount, MStatus& status);

}  // namespace blinkShaper
