// The presence-and-class check of the node's inputs, without reading a value.
#include "MyNode.h"
#include "SplineChainKeys.h"

#include "runtime/AttributeFetch.h"
#include "runtime/HostFlags.h"

namespace {

using HeldValues = std::vector<std::shared_ptr<GxData>>;

// Fetches `key` as a T and keeps it until the check ends; false after a reported fault.
template <class T>
bool fetchAndHold(const AttributeMap& values, const char* key, const MObject& node, HeldValues& held) {
    auto value = fetchAttribute<T>(values, key, node);
    if (!value) return false;
    held.push_back(std::move(value));
    return true;
}

struct CheckRow {
    const char* key;
    bool (*check)(const AttributeMap&, const char*, const MObject&, HeldValues&);
};

using namespace splineChainKey;

// The host flags, then every input in declaration order. Outputs and "SOA_ENABLED"
// are left to run.
const CheckRow kChecks[] = {
    {hostFlag::kDebugMode, fetchAndHold<GxInt>},
    {hostFlag::kCacheAttributes, fetchAndHold<GxBoolean>},
    {hostFlag::kEnvelope, fetchAndHold<GxFloat>},
    {kParentInverseMatrix, fetchAndHold<GxMatrix>},
    {kNumControls, fetchAndHold<GxInt>},
    {kControlPattern, fetchAndHold<GxString>},
    {kControlTemplate, fetchAndHold<GxMessage>},
    {kControls, fetchAndHold<GxMessage>},
    {kControlMatrices, fetchAndHold<GxMatrix>},
    {kBaseLength, fetchAndHold<GxDouble>},
    {kAutoTangents, fetchAndHold<GxDouble>},
    {kPins, fetchAndHold<GxFloat>},
    {kTangentScale, fetchAndHold<GxDouble>},
    {kTipRotation, fetchAndHold<GxDouble>},
    {kStretch, fetchAndHold<GxDouble>},
    {kMove, fetchAndHold<GxDouble>},
    {kReverse, fetchAndHold<GxDouble>},
    {kSquash, fetchAndHold<GxDouble>},
    {kWaveAmplitude, fetchAndHold<GxDouble>},
    {kWaveFrequency, fetchAndHold<GxDouble>},
    {kWaveOffset, fetchAndHold<GxDouble>},
    {kNumTransform, fetchAndHold<GxInt>},
};

}  // namespace

GxStatus MyNode::checkAttributes(AttributeMap& values) {
    HeldValues held;
    held.reserve(std::size(kChecks));
    for (const auto& row : kChecks)
        if (!row.check(values, row.key, thisMObject, held)) return kFailure;
    attributesChanged = false;
    return kSuccess;
}
