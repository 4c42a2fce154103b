// One eye's typed values: each entry fetches its own map key as its own value class, in
// the order the pass asks for them.
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "nodes/blinkShaper/shell/BlinkShaperAttributes.h"
#include "nodes/blinkShaper/shell/EyelidInputs.h"
#include "runtime/GxValues.h"
#include "tests/support/SceneFixture.h"

using blinkShaper::EyeEntry;
using blinkShaper::EyeValues;

namespace {

// Creates one blinkShaper node named blinkShaper1 for each test; that name begins each logged
// error checked below.
class EyeValuesFetch : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        node = gxplatform::createNode("blinkShaper1", "blinkShaper");
    }
    MObject node;
};

// A default-constructed value of class T behind a GxData pointer. Each use in the table stores one
// instantiation as a plain function pointer.
template <class T>
std::shared_ptr<GxData> make() {
    return std::make_shared<T>();
}

// Each entry's key and value class, written out here rather than read from the
// attribute list, so that a wrong row of BlinkShaperAttributes.def fails.
struct Entry {
    EyeEntry entry;
    const char* key;
    const char* className;
    std::shared_ptr<GxData> (*make)();
};

const Entry kEntries[] = {
    {EyeEntry::kEyeEnvelope, "blinkShaper__eyes__eyeEnvelope", "GxBoolean", make<GxBoolean>},
    {EyeEntry::kNurbsSphere, "blinkShaper__eyes__nurbsSphere", "GxNurbsSurface", make<GxNurbsSurface>},
    {EyeEntry::kCenterEye, "blinkShaper__eyes__centerEye", "GxVector", make<GxVector>},
    {EyeEntry::kSmoothOuter, "blinkShaper__eyes__smoothOuter", "GxInt", make<GxInt>},
    {EyeEntry::kCloseEye, "blinkShaper__eyes__closeEye", "GxDouble", make<GxDouble>},
    {EyeEntry::kCloseLine, "blinkShaper__eyes__closeLine", "GxDouble", make<GxDouble>},
    {EyeEntry::kVertices, "blinkShaper__eyes__vertices", "GxInt", make<GxInt>},
    {EyeEntry::kUpperMountSize, "blinkShaper__eyes__upperMountSize", "GxDouble", make<GxDouble>},
    {EyeEntry::kUpperOuter, "blinkShaper__eyes__upperOuter", "GxDouble", make<GxDouble>},
    {EyeEntry::kLowerMountSize, "blinkShaper__eyes__lowerMountSize", "GxDouble", make<GxDouble>},
    {EyeEntry::kLowerOuter, "blinkShaper__eyes__lowerOuter", "GxDouble", make<GxDouble>},
    {EyeEntry::kOverDirectionOffset, "blinkShaper__eyes__overDirectionOffset", "GxDouble", make<GxDouble>},
    {EyeEntry::kStartLine, "blinkShaper__eyes__startLine", "GxDouble", make<GxDouble>},
    {EyeEntry::kMovableCurves, "blinkShaper__eyes__movableCurves", "GxBoolean", make<GxBoolean>},
};

}  // namespace

TEST_F(EyeValuesFetch, EachEntryTakesItsKeyAndClass) {
    // The table covers the entries: every child of eyesData but the curves.
    std::size_t valueRows = 0;
    // The comparison adds 0 or 1, so valueRows counts the rows that are not curves.
    for (const AttributeRow& row : blinkShaper::kEyeAttributes) valueRows += row.type != kNurbsCurve;
    ASSERT_EQ(std::size(kEntries), valueRows);
    for (const Entry& e : kEntries) {
        SCOPED_TRACE(e.key);
        // The log is cleared in each round, so errors() holds only the messages for this entry.
        gxplatform::clearMessageLog();
        EyeValues values;
        // With an empty map the fetch fails, and the one message names the missing key and the
        // class it needs.
        EXPECT_FALSE(blinkShaper::fetchEyeValues(AttributeMap(), node, {e.entry}, values));
        EXPECT_EQ(errors(), std::vector<std::string>{"blinkShaper1: get attributes: cannot find '" +
                                                     std::string(e.key) + "' (" + e.className + ") attribute"});
        gxplatform::clearMessageLog();
        AttributeMap element;
        // The map holds only this key, with a value of the right class. The fetch asks for this
        // single entry, so it succeeds even though every other entry is absent.
        element[e.key] = e.make();
        EXPECT_TRUE(blinkShaper::fetchEyeValues(element, node, {e.entry}, values));
        EXPECT_TRUE(errors().empty());
    }
}

// closeEye is given a GxInt where a GxDouble is needed. The fetch stops at that entry: eyeEnvelope
// is set, closeLine is never reached, and the single message is the type error, with no
// cannot-find message for closeLine.
TEST_F(EyeValuesFetch, EntriesAreFetchedInTheOrderGivenUpToTheFirstFault) {
    AttributeMap element;
    element[blinkShaper::key::kEyeEnvelope] = std::make_shared<GxBoolean>();
    element[blinkShaper::key::kCloseEye] = std::make_shared<GxInt>();
    EyeValues values;
    EXPECT_FALSE(blinkShaper::fetchEyeValues(
        element, node, {EyeEntry::kEyeEnvelope, EyeEntry::kCloseEye, EyeEntry::kCloseLine}, values));
    EXPECT_EQ(errors(), std::vector<std::string>{"blinkShaper1: get attributes: invalid type of "
                                                 "'blinkShaper__eyes__closeEye' (GxDouble expected)"});
    EXPECT_NE(values.eyeEnvelope, nullptr);
    EXPECT_EQ(values.closeEye, nullptr);
    EXPECT_EQ(values.closeLine, nullptr);
}

// A peek leaves both a value of the wrong class and a missing value as null, and logs nothing for
// either.
TEST_F(EyeValuesFetch, PeekTakesWhatIsThereWithoutAMessage) {
    AttributeMap element;
    element[blinkShaper::key::kEyeEnvelope] = std::make_shared<GxBoolean>();
    element[blinkShaper::key::kNurbsSphere] = std::make_shared<GxMesh>();
    EyeValues values;
    blinkShaper::peekEyeValues(element, {EyeEntry::kEyeEnvelope, EyeEntry::kNurbsSphere, EyeEntry::kCloseEye}, values);
    EXPECT_NE(values.eyeEnvelope, nullptr);
    EXPECT_EQ(values.nurbsSphere, nullptr);  // of another class
    EXPECT_EQ(values.closeEye, nullptr);     // missing
    EXPECT_TRUE(errors().empty());
}
