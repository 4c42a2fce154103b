// The host flags' fetch.
#include "runtime/HostFlags.h"

#include "runtime/AttributeFetch.h"

// The && chain stops at the first failed fetch, so at most one message is reported. Slots after
// the failure are not assigned by this call.
bool fetchHostFlags(const AttributeMap& values, const MObject& node, HostFlagValues& flags) {
    using namespace hostFlag;
    return fetchInto(values, kDebugMode, node, flags.debugMode) &&
           fetchInto(values, kCacheAttributes, node, flags.cacheAttributes) &&
           fetchInto(values, kEnvelope, node, flags.envelope) && fetchInto(values, kSoaEnabled, node, flags.soaEnabled);
}
