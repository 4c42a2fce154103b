// The eyelid node object: what create gives, what the shell's own operations change.
#include <memory>

#include "nodes/blinkShaper/MyNode.h"
#include "runtime/NodeExports.h"
#include "tests/blinkShaper/RigFixture.h"
#include "tests/support/SceneFixture.h"

// create is declared here with C linkage so the test can call the library's export directly.
extern "C" GxNode* create();  // the library's export, linked in from the static library

namespace {

// A node whose caches hold what a few runs would leave.
std::unique_ptr<MyNode> nodeWithFilledCaches() {
    // The node holds two base points, two built rigs (3 and 5 columns), two soft-region records
    // and firstRun cleared, the state that later checks look for.
    auto node = std::make_unique<MyNode>();
    node->basePoints = {Imath::V3d(1.0, 2.0, 3.0), Imath::V3d(4.0, 5.0, 6.0)};
    node->eyeRigs.push_back(rigFixture::builtRig(3));
    node->eyeRigs.push_back(rigFixture::builtRig(5, 2.0f));
    node->softRegions.resize(2);
    node->softRegions[1].group = {0, 1, 1};
    node->firstRun = false;
    return node;
}

}  // namespace

// A fresh node has empty caches, null CL handles and a null node object, with firstRun and
// attributesChanged both set.
TEST(BlinkShaperNode, FreshNodeFromCreate) {
    std::unique_ptr<GxNode> created(create());
    // The dynamic_cast checks that create returns a MyNode and not merely some GxNode.
    auto* node = dynamic_cast<MyNode*>(created.get());
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->basePoints.empty());
    EXPECT_TRUE(node->eyeRigs.empty());
    EXPECT_TRUE(node->softRegions.empty());
    EXPECT_TRUE(node->basePointsCL.isNull());
    EXPECT_TRUE(node->eyeRigsCL.isNull());
    EXPECT_TRUE(node->softRegionsCL.isNull());
    EXPECT_TRUE(node->firstRun);
    EXPECT_TRUE(node->attributesChanged);
    EXPECT_TRUE(node->thisMObject.isNull());
    EXPECT_TRUE(node->soaBuffers.empty());
    EXPECT_TRUE(node->extraBuffers.empty());
}

TEST(BlinkShaperNode, MarkAttributesChangedOnlySetsTheMark) {
    auto node = nodeWithFilledCaches();
    node->attributesChanged = false;
    // The second call shows that repeating the mark changes nothing: firstRun stays false and both
    // rigs remain.
    for (int call = 0; call < 2; ++call) {
        node->markAttributesChanged();
        EXPECT_TRUE(node->attributesChanged);
        EXPECT_FALSE(node->firstRun);  // opens no caching gate
        EXPECT_EQ(node->eyeRigs.size(), 2u);
    }
}

TEST(BlinkShaperNode, DrawAndAcceptStringLeaveEverythingAsItWas) {
    auto node = nodeWithFilledCaches();
    const auto* upperLid = &node->eyeRigs[1].upperLid;
    MHWRender::MUIDrawManager drawManager;
    node->draw(drawManager);
    node->acceptString(MString("anything"));
    // draw records nothing on the draw manager, and acceptString changes no state.
    EXPECT_TRUE(drawManager.recordedCalls().empty());
    EXPECT_EQ(node->basePoints.size(), 2u);
    EXPECT_EQ(node->basePoints[1], Imath::V3d(4.0, 5.0, 6.0));
    ASSERT_EQ(node->eyeRigs.size(), 2u);
    EXPECT_EQ(node->eyeRigs[1].columnCount, 5);
    EXPECT_EQ(node->eyeRigs[1].upperColumns[4].lid, upperLid);
    EXPECT_EQ(node->softRegions[1].group, (std::vector<int>{0, 1, 1}));
    EXPECT_FALSE(node->firstRun);
    EXPECT_TRUE(node->attributesChanged);
}
