// Node libraries the host must refuse, one per fault: built once with each of
// GX_FAULT_NULL_CREATE (create makes no node), GX_FAULT_NO_CREATE and GX_FAULT_NO_HELP.
#include "runtime/NodeExports.h"

#if !defined(GX_FAULT_NO_CREATE)
GX_EXPORT GxNode* create() { return nullptr; }
#endif

#if !defined(GX_FAULT_NO_HELP)
GX_EXPORT int help(AttributeMap&) { return 0; }
#endif
