/*
 * Pins down what GxNode gives a subclass that overrides only declareAttributes. run returns
 * kSuccess and checkAttributes returns kNotImplemented. draw, acceptString and
 * markAttributesChanged leave the map, the draw manager's record and the message log untouched.
 * The file also fixes the GxStatus values and size, and checks that GxData values cannot be
 * destroyed through the base class.
 */
#include <type_traits>

#include "runtime/GxNode.h"
#include "runtime/GxValues.h"
#include "tests/support/SceneFixture.h"

namespace {

// Overriding only declareAttributes is enough to instantiate the abstract GxNode, so that is its
// one pure virtual.
class OnlyDeclares : public GxNode {
public:
    void declareAttributes(std::vector<AttributeDecl>&) override {}
};

}  // namespace

static_assert(std::is_abstract_v<GxNode>);
// Values are destroyed only by the shared pointers made for their own class.
static_assert(!std::is_destructible_v<GxData>);
static_assert(std::is_destructible_v<GxFloat>);

using NodeDefaults = SceneTest;

TEST_F(NodeDefaults, BaseOperationsDoNothing) {
    OnlyDeclares node;
    EXPECT_TRUE(node.thisMObject.isNull());
    EXPECT_TRUE(node.soaBuffers.empty());
    EXPECT_TRUE(node.extraBuffers.empty());

    AttributeMap map;
    DeformAttributes deform;
    MHWRender::MUIDrawManager drawManager;
    EXPECT_EQ(node.run(map, deform), kSuccess);
    EXPECT_EQ(node.checkAttributes(map), kNotImplemented);
    node.draw(drawManager);
    node.acceptString(MString(""));
    node.acceptString(MString("anything"));
    node.markAttributesChanged();

    EXPECT_TRUE(map.empty());
    EXPECT_TRUE(drawManager.recordedCalls().empty());
    // An empty log shows that neither acceptString call, with an empty or a non-empty string,
    // reports anything.
    EXPECT_TRUE(gxplatform::loggedMessages().empty());
}

TEST(GxStatus, Values) {
    EXPECT_EQ(static_cast<int>(kSuccess), 0);
    EXPECT_EQ(static_cast<int>(kFailure), 1);
    EXPECT_EQ(static_cast<int>(kNotImplemented), 2);
    EXPECT_EQ(sizeof(GxStatus), 4u);
}
