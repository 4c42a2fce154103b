/*
 * Checks AttributeDecl's four-argument constructor, which stores type, name, key and isOutput
 * exactly as given and zeroes every other flag, list, default and limit. Copying a compound gives
 * the copy its own children, independent of the original's.
 */
#include <gtest/gtest.h>

#include "runtime/AttributeDecl.h"

TEST(AttributeDecl, ConstructorSetsFourFieldsAndClearsTheRest) {
    AttributeDecl d("numControls", "splineChain__numControls", kInt, true);
    // kInt's value is 1, so the type field holds the enumerator as a plain integer.
    EXPECT_EQ(d.type, 1);
    EXPECT_EQ(d.name, "numControls");
    EXPECT_EQ(d.key, "splineChain__numControls");
    EXPECT_TRUE(d.isOutput);
    EXPECT_FALSE(d.keyable || d.hidden || d.isArray || d.hasMin || d.hasMax || d.indexed || d.dataArray);
    EXPECT_TRUE(d.children.empty());
    EXPECT_TRUE(d.labels.empty());
    EXPECT_TRUE(d.defaultString.empty());
    // defaultValue, minValue and maxValue each hold four components, and all of them start at
    // zero.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(d.defaultValue[i], 0.0);
        EXPECT_EQ(d.minValue[i], 0.0);
        EXPECT_EQ(d.maxValue[i], 0.0);
    }
}

TEST(AttributeDecl, EmptyNamesAreKept) {
    AttributeDecl d("", "", kString, false);
    EXPECT_EQ(d.name, "");
    EXPECT_EQ(d.key, "");
}

TEST(AttributeDecl, CopyOfACompoundCopiesItsChildren) {
    AttributeDecl compound("eyesData", "blinkShaper__eyes__eyesData", kCompound, false);
    compound.children.emplace_back("closeEye", "blinkShaper__eyes__closeEye", kDouble, false);
    // The copy owns separate children: renaming one and appending another leave the original with
    // its one child, closeEye.
    AttributeDecl copy = compound;
    copy.children[0].name = "changed";
    copy.children.emplace_back("extra", "extra", kInt, false);
    ASSERT_EQ(compound.children.size(), 1u);
    EXPECT_EQ(compound.children[0].name, "closeEye");
    EXPECT_EQ(copy.children.size(), 2u);
}
