/*
 * Checks the state of a node obtained through the library's C export create, and shows that
 * markAttributesChanged sets only its own flag.
 */
#include <gtest/gtest.h>

#include <memory>

#include "nodes/splineChain/MyNode.h"
#include "runtime/NodeExports.h"

extern "C" GxNode* create();  // the library's export, linked in from the static library

TEST(NodeObject, FreshNodeFromCreate) {
    // The caller owns what create returns; the unique_ptr deletes it through GxNode*.
    std::unique_ptr<GxNode> created(create());
    auto* node = dynamic_cast<MyNode*>(created.get());
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->firstRun);
    EXPECT_TRUE(node->attributesChanged);
    EXPECT_TRUE(node->cachedPath.controlPoints.empty());
    EXPECT_TRUE(node->thisMObject.isNull());
    EXPECT_TRUE(node->soaBuffers.empty());
    EXPECT_TRUE(node->extraBuffers.empty());
}

TEST(NodeObject, MarkAttributesChangedOnlySetsTheMark) {
    MyNode node;
    node.attributesChanged = false;
    node.firstRun = false;
    node.markAttributesChanged();
    EXPECT_TRUE(node.attributesChanged);
    EXPECT_FALSE(node.firstRun);
    // A second call leaves the flag set, so repeated marks are harmless.
    node.markAttributesChanged();
    EXPECT_TRUE(node.attributesChanged);
}
