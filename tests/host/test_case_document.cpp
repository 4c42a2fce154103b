// Case text to JSON: what the parse refuses, where it says the fault is, and what it keeps.
#include <gtest/gtest.h>

#include <string>

#include "host/CaseDocument.h"
#include "host/ValueReader.h"

using namespace gxhost;

namespace {

// `depth` arrays, one inside the other, as the value of entry "k".
std::string nestedArrays(std::size_t depth) {
    return R"({"values": {"k": {"class": "GxDouble", "value": )" + std::string(depth, '[') + std::string(depth, ']') +
           "}}}";
}

// `depth` objects, each the field "a" of the one around it.
std::string nestedObjects(std::size_t depth) {
    std::string text;
    for (std::size_t i = 1; i < depth; ++i) text += R"({"a": )";
    return text + "{}" + std::string(depth - 1, '}');
}

}  // namespace

TEST(CaseDocument, FaultsNameTheirPlace) {
    struct Case {
        const char* name;
        std::string text;
        const char* place;  // null: the text is a document
        const char* problem;
    };
    std::string deepestPlace = "values[\"k\"].value";
    for (int i = 0; i < 61; ++i) deepestPlace += "[0]";
    const Case cases[] = {
        // Root object, "values", the entry, then the arrays: 64 levels in all is the most.
        {"nesting at the limit", nestedArrays(61), nullptr, nullptr},
        {"nesting past the limit", nestedArrays(62), deepestPlace.c_str(), "nested deeper than 64 levels"},
        {"nesting far past the limit", nestedArrays(100000), nullptr, "nested deeper than 64 levels"},
        {"objects nested too deep", nestedObjects(70),
         "a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a."
         "a.a.a.a.a.a.a.a.a.a",
         "nested deeper"},
        {"top-level field twice", R"({"node": "a", "operations": [], "node": "b"})", "node", "given twice"},
        {"value key twice", R"({"values": {"k": {"class": null}, "k": {"removed": true}}})", "values[\"k\"]",
         "given twice"},
        {"compound element key twice",
         R"({"values": {"k": {"class": "GxCompound", "values": [{"c": {"class": null}, "c": {"class": null}}]}}})",
         "values[\"k\"].values[0][\"c\"]", "given twice"},
        {"same key in two objects", R"({"scene": [{"name": "a"}, {"name": "b"}]})", nullptr, nullptr},
        {"number out of range", R"({"values": {"k": {"class": "GxDouble", "value": 1e400}}})", "values[\"k\"].value",
         "number out of range for a double: 1e400"},
        {"negative number out of range", R"({"deformer": {"points": [[0, 0, -1e400]]}})", "deformer.points[0][2]",
         "number out of range for a double: -1e400"},
        {"syntax", R"({"node": "minimal1",)", "", "not valid JSON: parse error at line 1, column 21"},
    };
    for (const auto& c : cases) {
        try {
            parseCaseDocument(c.text);
            EXPECT_EQ(c.problem, nullptr) << c.name << ": no fault found";
        } catch (const CaseError& e) {
            ASSERT_NE(c.problem, nullptr) << c.name << ": " << e.what();
            if (c.place) {
                EXPECT_EQ(e.place(), c.place) << c.name;
            }
            EXPECT_NE(e.problem().find(c.problem), std::string::npos) << c.name << ": " << e.problem();
            EXPECT_EQ(e.problem().find("json.exception"), std::string::npos) << c.name << ": " << e.problem();
        }
    }
}

// A large "values" object arrives whole and in the order written.
TEST(CaseDocument, ManyValueKeysKeepTheirOrder) {
    constexpr int kKeys = 100000;
    std::string text = R"({"values": {)";
    for (int i = kKeys; i > 0; --i)
        text += "\"k" + std::to_string(i) + R"(": {"class": "GxInt", "value": )" + std::to_string(i) + "}" +
                (i > 1 ? ", " : "");
    text += "}}";
    const Json document = parseCaseDocument(text);
    const auto changes = readEntries(document.at("values"), "values", ValueContext(), nullptr);
    ASSERT_EQ(changes.size(), std::size_t(kKeys));
    for (int i : {0, 1, kKeys / 2, kKeys - 1}) {
        EXPECT_EQ(changes[i].key, "k" + std::to_string(kKeys - i));
        EXPECT_EQ(std::dynamic_pointer_cast<GxInt>(changes[i].value)->value, kKeys - i);
    }
}
