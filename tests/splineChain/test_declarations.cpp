/*
 * Checks the attribute records that MyNode::declareAttributes appends against kExpected, a table
 * written out independently of the node's own. Records are paired with table rows by index, so
 * declaration order is part of what is tested. The first test compares every field of every
 * record. That includes the key built from the "splineChain__" prefix, the default string that
 * only the type-12 row carries, and the unused trailing slots of the default, min and max arrays.
 * The second test shows that each call appends a full set after whatever the vector already holds,
 * with no deduplication.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "nodes/splineChain/MyNode.h"

namespace {

// One row per declared attribute, in declaration order. Only slot 0 of the default, min and max
// arrays is described here. minValue and maxValue are compared even when hasMin or hasMax is
// false, and are then expected to be 0.
struct Expected {
    const char* name;
    std::int32_t type;
    bool isOutput, keyable, hidden, isArray, indexed;
    double defaultValue;
    bool hasMin;
    double minValue;
    bool hasMax;
    double maxValue;
};

// The node's attribute interface, written out independently of the node's own table.
const Expected kExpected[] = {
    {"parentInverseMatrix", 5, false, false, true, false, false, 0, false, 0, false, 0},
    {"numControls", 1, false, false, false, false, false, 2, true, 2, false, 0},
    {"controlPattern", 12, false, false, false, false, false, 0, false, 0, false, 0},
    {"controlTemplate", 11, false, false, false, false, false, 0, false, 0, false, 0},
    {"controls", 11, false, false, false, false, false, 0, false, 0, false, 0},
    {"controlMatrices", 5, false, false, true, true, true, 0, false, 0, false, 0},
    {"baseLength", 3, false, true, false, false, false, 5, true, 0, false, 0},
    {"autoTangents", 3, false, true, false, true, true, 1, true, 0, true, 1},
    {"pins", 2, false, true, false, true, true, 0, true, 0, true, 1},
    {"tangentScale", 3, false, true, false, false, false, 0.33, true, 0.01, false, 0},
    {"tipRotation", 3, false, true, false, false, false, 0.5, true, 0, true, 1},
    {"stretch", 3, false, true, false, false, false, 0, true, 0, true, 1},
    {"move", 3, false, true, false, false, false, 0, false, 0, false, 0},
    {"reverse", 3, false, true, false, false, false, 0, true, 0, true, 1},
    {"squash", 3, false, true, false, false, false, 0, true, 0, true, 1},
    {"waveAmplitude", 3, false, true, false, false, false, 0, false, 0, false, 0},
    {"waveFrequency", 3, false, true, false, false, false, 0, false, 0, false, 0},
    {"waveOffset", 3, false, true, false, false, false, 0, false, 0, false, 0},
    {"numTransform", 1, false, false, false, false, false, 2, true, 1, false, 0},
    {"outputTranslate", 4, true, false, true, true, false, 0, false, 0, false, 0},
    {"outputRotate", 4, true, false, true, true, false, 0, false, 0, false, 0},
    {"outputScale", 4, true, false, true, true, false, 0, false, 0, false, 0},
};

}  // namespace

TEST(Declarations, EveryRecordFieldByField) {
    MyNode node;
    std::vector<AttributeDecl> list;
    node.declareAttributes(list);
    // An ASSERT rather than an EXPECT, so that the index loop below never reads past the end of
    // either array.
    ASSERT_EQ(list.size(), std::size(kExpected));
    for (std::size_t i = 0; i < list.size(); ++i) {
        const AttributeDecl& d = list[i];
        const Expected& e = kExpected[i];
        // Puts the attribute's name into every failure message raised inside this iteration.
        SCOPED_TRACE(e.name);
        EXPECT_EQ(d.name, e.name);
        // The key is the name with a prefix, for example "numControls" gives
        // "splineChain__numControls". The host session and the run tests look values up by this
        // key.
        EXPECT_EQ(d.key, std::string("splineChain__") + e.name);
        EXPECT_EQ(d.type, e.type);
        EXPECT_EQ(d.isOutput, e.isOutput);
        EXPECT_EQ(d.keyable, e.keyable);
        EXPECT_EQ(d.hidden, e.hidden);
        EXPECT_EQ(d.isArray, e.isArray);
        EXPECT_EQ(d.indexed, e.indexed);
        EXPECT_FALSE(d.dataArray);
        EXPECT_TRUE(d.children.empty());
        EXPECT_TRUE(d.labels.empty());
        // Only the type-12 row, controlPattern, carries the default string "path_{i}_control".
        // Every other row must leave it empty.
        EXPECT_EQ(d.defaultString, e.type == 12 ? "path_{i}_control" : "");
        EXPECT_EQ(d.defaultValue[0], e.defaultValue);
        EXPECT_EQ(d.hasMin, e.hasMin);
        EXPECT_EQ(d.minValue[0], e.minValue);
        EXPECT_EQ(d.hasMax, e.hasMax);
        EXPECT_EQ(d.maxValue[0], e.maxValue);
        // Every row here uses only slot 0, so slots 1 to 3 of each four-slot array must stay zero.
        for (int k = 1; k < 4; ++k) {
            EXPECT_EQ(d.defaultValue[k], 0.0);
            EXPECT_EQ(d.minValue[k], 0.0);
            EXPECT_EQ(d.maxValue[k], 0.0);
        }
    }
}

TEST(Declarations, AppendsBehindExistingRecordsEveryTime) {
    MyNode node;
    std::vector<AttributeDecl> list;
    // A foreign record placed first shows that existing entries are kept in front of the appended
    // ones.
    list.emplace_back("earlier", "other__earlier", 3, false);
    node.declareAttributes(list);
    node.declareAttributes(list);
    const std::size_t rows = std::size(kExpected);
    // With 22 rows this is 1 + 2 * 22 = 45 records: both calls append their full set.
    ASSERT_EQ(list.size(), 1 + 2 * rows);
    EXPECT_EQ(list[0].key, "other__earlier");
    EXPECT_EQ(list[1].name, "parentInverseMatrix");
    // Index 0 holds the foreign record, so the first call fills indices 1 to 22. list[22] is its
    // last record, and list[23] starts the second set.
    EXPECT_EQ(list[rows].name, "outputScale");
    EXPECT_EQ(list[rows + 1].name, "parentInverseMatrix");
}
