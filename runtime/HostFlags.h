#pragma once
// The four host flags: the keys the host puts in every value map, and the fetch with
// which every node's run starts. Only the envelope's value (and, in the eyelid node,
// the caching flag) is read; the others are fetched for their presence and class.
#include <maya/MObject.h>

#include <memory>

#include "runtime/AttributeTable.h"
#include "runtime/GxValues.h"

namespace hostFlag {

constexpr const char* kDebugMode = "DEBUG_MODE";
constexpr const char* kCacheAttributes = "CACHE_ATTRIBUTES";
constexpr const char* kEnvelope = "ENVELOPE";
constexpr const char* kSoaEnabled = "SOA_ENABLED";
// A key of the node's own buffer map (not of the value map): every run adds it.
constexpr const char* kSoaPoints = "SOA_POINTS";

// Below this envelope a run returns at once with success.
constexpr double kEnvelopeThreshold = 0.00001;

// The flags that checkAttributes covers, in order, with the types of their values;
// "SOA_ENABLED" is left to run.
constexpr AttributeRow kCheckedFlags[] = {
    {kDebugMode, kDebugMode, kInt},
    {kCacheAttributes, kCacheAttributes, kBoolean},
    {kEnvelope, kEnvelope, kFloat},
};

}  // namespace hostFlag

// The fetched flags, held until run returns.
struct HostFlagValues {
    std::shared_ptr<GxInt> debugMode;
    std::shared_ptr<GxBoolean> cacheAttributes;
    std::shared_ptr<GxFloat> envelope;
    std::shared_ptr<GxBoolean> soaEnabled;
};

// Fetches the four flags in key order, stopping at the first fault (reported with the
// fetch message naming `node`); false then.
bool fetchHostFlags(const AttributeMap& values, const MObject& node, HostFlagValues& flags);
