// The node's computation.
#include "MyNode.h"

GxStatus MyNode::run(AttributeMap&, DeformAttributes&) { return kSuccess; }
