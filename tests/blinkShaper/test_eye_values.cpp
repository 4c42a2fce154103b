// One eye's typed values: each entry fetches the map key and the value class of its own
// row of the attribute list, in the order the pass asks for them.
#include <string>
#include <vector>

#include "nodes/blinkShaper/shell/BlinkShaperAttributes.h"
#include "nodes/blinkShaper/shell/EyelidInputs.h"
#include "runtime/ValueClasses.h"
#include "tests/support/SceneFixture.h"

using blinkShaper::EyeEntry;
using blinkShaper::EyeValues;

namespace {

class EyeValuesFetch : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        node = gxplatform::createNode("blinkShaper1", "blinkShaper");
    }
    MObject node;
};

// The eye rows that hold a value, in row order: the entries, one each.
std::vector<AttributeRow> valueRows() {
    std::vector<AttributeRow> rows;
    for (const AttributeRow& row : blinkShaper::kEyeAttributes)
        if (row.type != kNurbsCurve) rows.push_back(row);
    return rows;
}

std::string classNameOf(const AttributeRow& row) {
    std::string name;
    visitDeclaredClass(row.type, [&](auto tag) { name = decltype(tag)::Type::className; });
    return name;
}

AttributeMap elementHolding(const AttributeRow& row) {
    AttributeMap element;
    visitDeclaredClass(row.type,
                       [&](auto tag) { element[row.key] = std::make_shared<typename decltype(tag)::Type>(); });
    return element;
}

}  // namespace

TEST_F(EyeValuesFetch, EachEntryTakesTheKeyAndClassOfItsRow) {
    const std::vector<AttributeRow> rows = valueRows();
    ASSERT_EQ(rows.size(), 14u);  // the 22 children but the eight curves
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        const auto entry = static_cast<EyeEntry>(i);
        gxplatform::clearMessageLog();
        EyeValues values;
        EXPECT_FALSE(blinkShaper::fetchEyeValues(AttributeMap(), node, {entry}, values));
        EXPECT_EQ(errors(),
                  std::vector<std::string>{"blinkShaper1: get attributes: cannot find '" + std::string(rows[i].key) +
                                           "' (" + classNameOf(rows[i]) + ") attribute"});
        gxplatform::clearMessageLog();
        EXPECT_TRUE(blinkShaper::fetchEyeValues(elementHolding(rows[i]), node, {entry}, values));
        EXPECT_TRUE(errors().empty());
    }
}

TEST_F(EyeValuesFetch, EntriesAreFetchedInTheOrderGivenUpToTheFirstFault) {
    AttributeMap element = elementHolding(blinkShaper::kEyeAttributes[0]);  // eyeEnvelope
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
