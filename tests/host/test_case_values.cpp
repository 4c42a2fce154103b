/*
 * Tests how case values pass between JSON and the host's attribute values. readEntries and
 * applyEntries turn a case's "values" object into an AttributeMap, and valueDocument writes a
 * stored value back as a result entry; a round trip must reproduce the entry or its normalised
 * form. Other tests cover the matrix layout, compound elements seeded from declared children, and
 * text for doubles and floats that reads back bit for bit with few digits. The fixture puts named
 * DAG nodes and named pointers into the ValueContext so that geometry, message and GxPtr entries
 * can resolve their names.
 */
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

#include "host/ValueReader.h"
#include "host/ValueWriter.h"
#include "runtime/DeformAttributes.h"
#include "tests/support/SceneFixture.h"

using namespace gxhost;

namespace {

// Each test gets a context whose scene holds "mesh1", "surface1" and "ctl1", and whose pointer
// table names two local objects.
class CaseValues : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Mesh, surface and message entries name these nodes; without them in context.scene those
        // entries could not be read.
        for (const char* name : {"mesh1", "surface1", "ctl1"}) context.scene[name] = gxplatform::createDagNode(name);
        // GxPtr entries name these keys, and a pointer is written back as its key, so "node" and
        // "DeformAttributes" come back unchanged. nodeStandIn is used only for its address.
        context.pointers = {{"node", &nodeStandIn}, {"DeformAttributes", &deformRecord}};
    }

    // Case entry -> value map -> result entry.
    Json throughMap(const Json& entry) {
        // The entry is wrapped as {"k": entry} under "values" and applied to an empty map; map.at
        // then throws if nothing was stored under "k".
        AttributeMap map;
        applyEntries(map, readEntries(Json{{"k", entry}}, "values", context, nullptr));
        return valueDocument(map.at("k"), context);
    }

    ValueContext context;
    int nodeStandIn = 0;
    DeformAttributes deformRecord;
};

// Counts the mantissa's digits from the first non-zero one, skipping signs and the point; the
// exponent is cut off first. Example: "0.00123e5" is cut to "0.00123", and only 1, 2, 3 count,
// giving 3. Text without digits, such as "nan", gives 0.
std::size_t significantDigits(const std::string& number) {
    std::size_t digits = 0;
    bool leading = true;
    for (char c : number.substr(0, number.find_first_of("eE"))) {
        if (c < '0' || c > '9') continue;
        leading = leading && c == '0';
        digits += leading ? 0 : 1;
    }
    return digits;
}

template <class T>
bool sameBits(T a, T b) {
    // Any NaN matches any NaN whatever its payload; otherwise the bytes must be equal, so -0.0 and
    // 0.0 differ.
    return std::isnan(a) ? std::isnan(b) : std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

TEST_F(CaseValues, EveryClassComesBackAsItWasWritten) {
    struct Case {
        const char* entry;
        // Where the written form differs, the reader fills in what is left out: a message without
        // an attribute gets "message", a null pointer becomes the text "null", a bare GxDouble
        // gets 0.0 and empty lists, and a missing "indices" becomes [].
        const char* written;  // null: the entry itself
    };
    const Case cases[] = {
        {R"({"class":"GxBoolean","value":true,"indices":[3]})", nullptr},
        {R"({"class":"GxInt","value":-2147483648,"values":[2147483647,0],"indices":[4,1]})", nullptr},
        {R"({"class":"GxFloat","value":0.1,"values":[3.4028235e38,1e-45,0.33333334,"nan","inf","-inf"],"indices":[]})",
         nullptr},
        {R"({"class":"GxDouble","value":0.1,"values":[5e-324,1.7976931348623157e308,"nan","-inf"],"indices":[]})",
         nullptr},
        {R"({"class":"GxVector","value":[1.5,-2.0,"inf"],"values":[[0.0,0.0,1e-300]],"indices":[]})", nullptr},
        {R"({"class":"GxMatrix","value":[1.0,0.0,0.0,0.0,0.0,1.0,0.0,0.0,0.0,0.0,1.0,0.0,4.0,5.0,6.0,1.0],
             "values":[[2.0,0.0,0.0,0.0,0.0,2.0,0.0,0.0,0.0,0.0,2.0,0.0,0.1,0.2,0.3,1.0]],"indices":[0]})",
         nullptr},
        {R"({"class":"GxMesh","value":"mesh1","indices":[]})", nullptr},
        {R"({"class":"GxMesh","value":null,"indices":[]})", nullptr},
        {R"({"class":"GxNurbsSurface","value":"surface1","indices":[]})", nullptr},
        {R"({"class":"GxMessage","value":{"node":"ctl1","attribute":"worldMatrix"},"indices":[]})", nullptr},
        {R"({"class":"GxMessage","value":{"node":"ctl1"}})",
         R"({"class":"GxMessage","value":{"node":"ctl1","attribute":"message"},"indices":[]})"},
        {R"({"class":"GxMessage","value":null,"indices":[]})", nullptr},
        {R"({"class":"GxString","value":"a \"b\" é","values":["x",""],"indices":[]})", nullptr},
        {R"({"class":"GxPtr","value":"node","indices":[]})", nullptr},
        {R"({"class":"GxPtr","value":"DeformAttributes","indices":[]})", nullptr},
        {R"({"class":"GxPtr","value":null})", R"({"class":"GxPtr","value":"null","indices":[]})"},
        {R"({"class":"GxCompound","values":[{"n__a":{"class":"GxInt","value":1,"values":[],"indices":[]},
             "n__b":{"class":null}},{}],"indices":[0,2]})",
         nullptr},
        {R"({"class":"GxDouble"})", R"({"class":"GxDouble","value":0.0,"values":[],"indices":[]})"},
        {R"({"class":null})", nullptr},
    };
    for (const auto& c : cases) {
        const Json entry = Json::parse(c.entry);
        const Json expected = c.written ? Json::parse(c.written) : entry;
        EXPECT_EQ(throughMap(entry), expected) << c.entry;
    }
}

TEST_F(CaseValues, RemovedEntryLeavesTheMap) {
    // Only the entry named with "removed" is deleted; "other" stays.
    AttributeMap map{{"k", std::make_shared<GxInt>()}, {"other", std::make_shared<GxInt>()}};
    applyEntries(map, readEntries(Json::parse(R"({"k":{"removed":true}})"), "values", context, nullptr));
    EXPECT_EQ(map.count("k"), 0u);
    EXPECT_EQ(map.size(), 1u);
}

// The 16 numbers fill the matrix row by row, so elements 12 to 14 are the translation, as Imath
// keeps it.
TEST_F(CaseValues, MatrixRowsAreImathRowsWithTheTranslationInRowThree) {
    const auto value = readValue(Json::parse(R"({"class":"GxMatrix",
        "value":[1,0,0,0, 0,1,0,0, 0,0,1,0, 4,5,6,1]})"),
                                 "v", context);
    EXPECT_EQ(std::dynamic_pointer_cast<GxMatrix>(value)->value.translation(), Imath::V3d(4, 5, 6));
}

TEST_F(CaseValues, CompoundElementsStartFromTheDeclaredChildren) {
    AttributeDecl eyes("eyesData", "n__eyesData", kCompound, false);
    eyes.children.emplace_back("closeEye", "n__closeEye", kDouble, false);
    eyes.children.back().defaultValue[0] = 0.5;
    eyes.children.emplace_back("side", "n__side", kInt, false);
    eyes.children.emplace_back("curve", "n__curve", kNurbsCurve, false);

    const auto value = readValue(Json::parse(R"({"class":"GxCompound","values":[
        {"n__side":{"class":"GxInt","value":1}}, {"n__closeEye":{"removed":true}}]})"),
                                 "v", context, &eyes);
    const auto& elements = std::dynamic_pointer_cast<GxCompound>(value)->values;
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<GxDouble>(elements[0].at("n__closeEye"))->value, 0.5);
    EXPECT_EQ(std::dynamic_pointer_cast<GxInt>(elements[0].at("n__side"))->value, 1);
    EXPECT_EQ(elements[0].count("n__curve"), 0u);
    EXPECT_EQ(elements[1].count("n__closeEye"), 0u);
    EXPECT_EQ(elements[1].count("n__side"), 1u);
}

// Every value is written to text and read back; the bits must match, and the text may use no more
// significant digits than a float (9) or a double (17) needs to read back exactly.
TEST(CaseNumbers, DoublesAndFloatsReadBackBitExactFromTheirText) {
    struct Case {
        double value;
        bool single;  // written and read as a float
    };
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {0.1, false},
        {1.0 / 3.0, false},
        {5e-324, false},
        {DBL_MIN, false},
        {DBL_MAX, false},
        {-0.0, false},
        {std::nextafter(1.0, 2.0), false},
        {123456789.123456789, false},
        {kNan, false},
        {kInf, false},
        {-kInf, false},
        {0.1f, true},
        {1.0f / 3.0f, true},
        {1e-45f, true},
        {FLT_MIN, true},
        {FLT_MAX, true},
        {-0.0f, true},
        {std::nextafter(1.0f, 2.0f), true},
        {16777215.0f, true},
        {kNan, true},
        {kInf, true},
        {-kInf, true},
    };
    for (const auto& c : cases) {
        // The float cases hold float values, so narrowing them back with float() loses nothing.
        const std::string text = c.single ? writeFloat(float(c.value)).dump() : writeDouble(c.value).dump();
        const bool same = c.single ? sameBits(readFloat(Json::parse(text), "f"), float(c.value))
                                   : sameBits(readDouble(Json::parse(text), "d"), c.value);
        EXPECT_TRUE(same) << text;
        EXPECT_LE(significantDigits(text), c.single ? 9u : 17u) << text;
    }
}

// JSON has no literal for NaN or infinity, so these are written as the strings "nan", "inf" and
// "-inf".
TEST(CaseNumbers, NonFiniteNumbersAreTexts) {
    EXPECT_EQ(writeDouble(std::numeric_limits<double>::quiet_NaN()), "nan");
    EXPECT_EQ(writeDouble(-std::numeric_limits<double>::infinity()), "-inf");
    EXPECT_EQ(writeFloat(std::numeric_limits<float>::infinity()), "inf");
}
