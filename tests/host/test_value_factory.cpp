/*
 * Checks how declarations become values. buildAttributeMap gives each declared type its value
 * class, set to the declared default, skips kNurbsCurve, and adds the host flags from HostFlags.
 * The second test walks every type through valueClassOf, makeValueOfClass and classNameOf, so the
 * type, the class name and the class of the made value agree both ways.
 */
#include <gtest/gtest.h>

#include "host/ValueFactory.h"

using namespace gxhost;

TEST(ValueFactory, EachDeclaredTypeGetsItsValueClassWithItsDefault) {
    std::vector<AttributeDecl> decls;
    decls.emplace_back("b", "n__b", kBoolean, false);
    // defaultValue[0] carries the numeric default for booleans, ints, floats and doubles; strings
    // take theirs from defaultString.
    decls.back().defaultValue[0] = 1;
    decls.emplace_back("i", "n__i", kInt, false);
    decls.back().defaultValue[0] = 2;
    decls.emplace_back("f", "n__f", kFloat, false);
    // The default is held as a double, and the float value is compared with 0.33f below, so the
    // float value is the default rounded to float.
    decls.back().defaultValue[0] = 0.33;
    decls.emplace_back("d", "n__d", kDouble, false);
    decls.back().defaultValue[0] = 0.33;
    decls.emplace_back("s", "n__s", kString, false);
    decls.back().defaultString = "path_{i}_control";
    decls.emplace_back("c", "n__c", kNurbsCurve, false);
    decls.emplace_back("m", "n__m", kMatrix, false);

    HostFlags flags;
    flags.envelope = 0.5f;
    AttributeMap map = buildAttributeMap(decls, flags);
    EXPECT_TRUE(std::dynamic_pointer_cast<GxBoolean>(map["n__b"])->value);
    EXPECT_EQ(std::dynamic_pointer_cast<GxInt>(map["n__i"])->value, 2);
    EXPECT_EQ(std::dynamic_pointer_cast<GxFloat>(map["n__f"])->value, 0.33f);
    EXPECT_EQ(std::dynamic_pointer_cast<GxDouble>(map["n__d"])->value, 0.33);
    EXPECT_EQ(std::dynamic_pointer_cast<GxString>(map["n__s"])->value, "path_{i}_control");
    // The curve declaration makes no entry, so seven declarations give six values.
    EXPECT_EQ(map.count("n__c"), 0u);
    EXPECT_EQ(std::dynamic_pointer_cast<GxMatrix>(map["n__m"])->value, Imath::M44d());
    EXPECT_EQ(std::dynamic_pointer_cast<GxFloat>(map["ENVELOPE"])->value, 0.5f);
    // Six declared values plus four from the flags, one of them the ENVELOPE of 0.5 set above.
    EXPECT_EQ(map.size(), 6u + 4u);
}

// Declaration type -> class name -> new value -> the class name of that value.
TEST(ValueFactory, ClassNamesRoundTrip) {
    struct Case {
        std::int32_t type;  // -1: a host-only class
        const char* name;
    };
    const Case cases[] = {
        {kBoolean, "GxBoolean"},   {kInt, "GxInt"},         {kFloat, "GxFloat"},   {kDouble, "GxDouble"},
        {kVector, "GxVector"},     {kMatrix, "GxMatrix"},   {kMesh, "GxMesh"},     {kNurbsSurface, "GxNurbsSurface"},
        {kCompound, "GxCompound"}, {kMessage, "GxMessage"}, {kString, "GxString"}, {-1, "GxPtr"},
        {kNurbsCurve, ""},
    };
    for (const auto& c : cases) {
        // kNurbsCurve and the host-only GxPtr both have the empty name here, so valueClassOf must
        // give "" for them. For the empty name, a null name from classNameOf is read as "".
        EXPECT_EQ(valueClassOf(c.type), c.type < 0 ? "" : c.name) << c.name;
        const auto value = makeValueOfClass(c.name);
        const char* madeName = classNameOf(value.get());
        EXPECT_STREQ(madeName ? madeName : "", c.name) << c.name;
    }
    // An unknown class name makes no value at all.
    EXPECT_EQ(makeValueOfClass("GxNothing"), nullptr);
}
