#include "nodes/blinkShaper/curves/CurveCVs.h"

#include <maya/MFnNurbsCurve.h>

#include "nodes/blinkShaper/BlinkShaperMessages.h"

namespace blinkShaper {

void getCurveCVs(const MFnDependencyNode& node, const MPlug& elementPlug, const char* attributeName,
                 MPointArray& points, int expectedCount, MStatus& status) {
    const MObject attribute = node.attribute(attributeName);
    const MPlug child = elementPlug.child(attribute);
    const MObject curveNode = child.source().node();
    if (curveNode.isNull()) {
        status = MStatus(MStatus::kFailure);
        status.perror(formatUnconnectedCurve(child.name().asChar()).c_str());
        return;
    }
    MFnNurbsCurve(curveNode).getCVs(points, MSpace::kWorld);
    if (expectedCount >= 0 && points.length() != static_cast<unsigned int>(expectedCount)) {
        status = MStatus(MStatus::kFailure);
        status.perror(formatCurveCvCount(child.name().asChar(), expectedCount).c_str());
    }
}

}  // namespace blinkShaper
