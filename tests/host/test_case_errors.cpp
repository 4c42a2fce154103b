/*
 * Checks that a faulty case is refused with a CaseError that names where the fault is and what it
 * is. Each test writes JSON text to case.json in a temporary folder, reads it with readCaseFile
 * and runs it with runCase. SetUp makes the folder after SceneTest's own setup, and TearDown
 * removes it before SceneTest's teardown. Most rows lay a few top-level fields over a base case
 * that runs the minimal node, so the one field under test is the only fault.
 */
#include <filesystem>
#include <fstream>

#include "host/CaseRunner.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestTempPath.h"

using namespace gxhost;

namespace {

// A case that runs: the minimal node in a scene of its own.
const char* const kBaseCase = R"({
    "library": "@LIBRARY@",
    "scene": [{"name": "minimal1", "type": "minimalNode"}, {"name": "rig", "dag": true}, {"name": "net1"}],
    "node": "minimal1",
    "operations": ["run"]
})";

// Fixture that gives each test its own case folder on top of the scene fixture.
class CaseErrors : public SceneTest {
protected:
    // The base setup runs first so the scene is ready before any case is written.
    void SetUp() override {
        SceneTest::SetUp();
        folder = testTempPath("gxhost_case_errors");
        // create_directories also makes missing parent folders and does not fail when the folder
        // already exists.
        std::filesystem::create_directories(folder);
    }
    // Tears down in the reverse order of SetUp: the folder goes first, then the scene.
    void TearDown() override {
        std::filesystem::remove_all(folder);
        SceneTest::TearDown();
    }

    // Every call writes to the same case.json and replaces the case that was there before, so a
    // loop over rows always reads the row it just wrote.
    std::string writeCase(const std::string& text) {
        const std::string path = (folder / "case.json").string();
        // The unnamed ofstream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is returned and read.
        std::ofstream(path) << text;
        return path;
    }

    // The base case with the top-level fields of `fields` put in.
    static std::string baseCaseWith(const char* fields) {
        // Works on a copy, so kBaseCase keeps its "@LIBRARY@" marker for the next call.
        std::string base = kBaseCase;
        // Swaps the 9-character "@LIBRARY@" marker for the built library path. find must locate
        // the marker, because replace at npos would throw.
        base.replace(base.find("@LIBRARY@"), 9, MINIMAL_NODE_LIBRARY);
        Json document = Json::parse(base);
        const Json patch = Json::parse(fields);
        // Each patch field replaces the whole top-level field or adds a new one, and nothing is
        // merged deeper. For example, {"operations": ["run", "jump"]} replaces the base list
        // outright. Assigning null keeps the key with a null value rather than deleting it.
        for (const auto& field : patch.items()) document[field.key()] = field.value();
        // The result is the serialized text, so it goes through the same readCaseFile path as a
        // hand-written case.
        return document.dump();
    }

    std::filesystem::path folder;
};

}  // namespace

// Runs every row as a case and requires it to throw a CaseError. The error's place must equal the
// row's place exactly, and its problem must contain the row's problem text.
TEST_F(CaseErrors, EachFaultNamesItsPlace) {
    struct Case {
        const char* text;
        bool whole;  // the whole case; otherwise top-level fields laid over the base case
        // Dotted and indexed path to the faulty field, as in "operations[0].text". It is empty
        // when the fault concerns the document as a whole.
        const char* place;
        // Only a substring of the full message, so a row can check the key words without restating
        // the whole message.
        const char* problem;
    };
    // A key that is not a plain name appears in the place in brackets and quotes, as in ["node\n"]
    // or values["minimalNode__count"]. For example, 2147483648 is one above the largest 32-bit
    // signed integer, so it is out of range, while 1.5 and 1E+2 fail as non-integers.
    const Case cases[] = {
        {R"({"node": "minimal1",)", true, "", "not valid JSON"},
        {R"([])", true, "", "expected an object, found an array"},
        {R"({"node": null})", true, "operations", "missing"},
        {R"({"node": null, "operations": []})", true, "library", "no node library"},
        {R"({"extra": 1})", false, "extra", "unknown field"},
        {R"({"node\n": null, "operations": []})", true, R"(["node\n"])", "unknown field"},
        {R"({"node": 3})", false, "node", "expected a string, found an integer"},
        {R"({"node": "ghost"})", false, "node", "no scene object named \"ghost\""},
        {R"({"library": "missing.so"})", false, "library", "/missing.so': "},
        {R"({"operations": ["run", "jump"]})", false, "operations[1]", "unknown operation \"jump\""},
        {R"({"operations": [{"operation": "acceptString"}]})", false, "operations[0].text", "missing"},
        {R"({"operations": ["acceptString"]})", false, "operations[0]", "acceptString takes a text"},
        {R"({"operations": [{"operation": "run", "text": "x"}]})", false, "operations[0].text", "unknown field"},
        {R"({"scene": [{"name": "a", "dag": true, "parent": "rig"}]})", false, "scene[0].parent",
         "no scene object named \"rig\" before this one"},
        {R"({"scene": [{"name": "a", "dag": true, "parent": "b"}, {"name": "b", "dag": true}]})", false,
         "scene[0].parent", "before this one"},
        {R"({"scene": [{"name": "a"}, {"name": "b", "dag": true, "parent": "a"}]})", false, "scene[1].parent",
         "not a DAG node"},
        {R"({"scene": [{"name": "a", "parent": null}]})", false, "scene[0].parent", "only a DAG node"},
        {R"({"scene": [{"name": "a"}, {"name": "a"}]})", false, "scene[1].name", "already in the scene"},
        {R"({"scene": [{"type": "transform"}]})", false, "scene[0].name", "missing"},
        {R"({"flags": {"ENVELOPE": "high"}})", false, "flags.ENVELOPE", "expected a number"},
        {R"({"flags": {"envelope": 1}})", false, "flags.envelope", "unknown field"},
        {R"({"deformer": {"points": [[0, 1]]}})", false, "deformer.points[0]", "expected 3 numbers"},
        {R"({"deformer": {"points": [[0, 1, true]]}})", false, "deformer.points[0][2]", "expected a number"},
        {R"({"deformer": {"points": [[0, 1, 2]], "weights": []}})", false, "deformer.weights", "one weight per point"},
        {R"({"deformer": {"matrix": [1, 0, 0]}})", false, "deformer.matrix", "expected 16 numbers"},
        {R"({"values": []})", false, "values", "expected an object"},
        {R"({"values": {"minimalNode__count": 3}})", false, "values[\"minimalNode__count\"]", "expected an object"},
        {R"({"values": {"minimalNode__count": {"value": 3}}})", false, "values[\"minimalNode__count\"].class",
         "missing"},
        {R"({"values": {"minimalNode__count": {"class": "GxLong"}}})", false, "values[\"minimalNode__count\"].class",
         "unknown value class \"GxLong\""},
        {R"({"values": {"minimalNode__count": {"class": "GxInt", "value": "3"}}})", false,
         "values[\"minimalNode__count\"].value", "expected an integer, found a string"},
        {R"({"values": {"minimalNode__count": {"class": "GxInt", "value": 2147483648}}})", false,
         "values[\"minimalNode__count\"].value", "out of range"},
        {R"({"values": {"minimalNode__count": {"class": "GxInt", "value": 1.5}}})", false,
         "values[\"minimalNode__count\"].value", "expected an integer"},
        {R"({"values": {"minimalNode__count": {"class": "GxInt", "value": 1E+2}}})", false,
         "values[\"minimalNode__count\"].value", "found one written with an exponent"},
        {R"({"values": {"minimalNode__count": {"class": "GxInt", "values": [123456789012345678901234567890]}}})", false,
         "values[\"minimalNode__count\"].values[0]", "out of range for a 32-bit integer"},
        {R"({"values": {"k": {"class": "GxFloat", "value": 1e39}}})", false, "values[\"k\"].value", "out of range"},
        {R"({"values": {"k": {"class": "GxDouble", "values": [1, true]}}})", false, "values[\"k\"].values[1]",
         "expected a number"},
        {R"({"values": {"k": {"class": "GxDouble", "value": "NaN"}}})", false, "values[\"k\"].value",
         "\"nan\", \"inf\" or \"-inf\""},
        {R"({"values": {"k": {"class": "GxDouble", "indices": [0.5]}}})", false, "values[\"k\"].indices[0]",
         "expected an integer"},
        {R"({"values": {"k": {"class": "GxBoolean", "values": []}}})", false, "values[\"k\"].values",
         "GxBoolean has no values"},
        {R"({"values": {"k": {"class": "GxCompound", "value": 1}}})", false, "values[\"k\"].value",
         "GxCompound has no value"},
        {R"({"values": {"k": {"class": "GxInt", "valeu": 1}}})", false, "values[\"k\"].valeu", "unknown field"},
        {R"({"values": {"k": {"class": null, "value": 1}}})", false, "values[\"k\"]", "no other field"},
        {R"({"values": {"k": {"removed": false}}})", false, "values[\"k\"].removed", "can only be true"},
        {R"({"values": {"k": {"removed": true, "class": "GxInt"}}})", false, "values[\"k\"].class", "unknown field"},
        {R"({"values": {"k": {"class": "GxVector", "value": [1, 2]}}})", false, "values[\"k\"].value",
         "expected 3 numbers"},
        {R"({"values": {"k": {"class": "GxMatrix", "values": [[1]]}}})", false, "values[\"k\"].values[0]",
         "expected 16 numbers"},
        {R"({"values": {"k": {"class": "GxMesh", "value": "ghost"}}})", false, "values[\"k\"].value",
         "no scene object named \"ghost\""},
        {R"({"values": {"k": {"class": "GxMessage", "value": {"attribute": "message"}}}})", false,
         "values[\"k\"].value.node", "missing"},
        {R"({"values": {"k": {"class": "GxMessage", "value": "rig"}}})", false, "values[\"k\"].value",
         "expected an object"},
        {R"({"values": {"k": {"class": "GxPtr", "value": "somewhere"}}})", false, "values[\"k\"].value",
         "unknown pointer \"somewhere\""},
        {R"({"values": {"k": {"class": "GxCompound", "values": [{}, {"c": {"class": "GxInt", "value": true}}]}}})",
         false, "values[\"k\"].values[1][\"c\"].value", "expected an integer, found a boolean"},
        {R"({"operations": [{"operation": "help", "values": {"GX_NODE_PTR": {"class": "GxPtr", "value": "GetAttributes"}}}]})",
         false, "operations[0].values[\"GX_NODE_PTR\"].value", "the node itself"},
        {R"({"values": {"GX_NODE_PTR": {"class": "GxPtr", "value": "DeformAttributes"}}})", false,
         "values[\"GX_NODE_PTR\"].value", "the node itself"},
        {R"({"operations": ["run", {"operation": "help", "values": {"OUTPUT": {"class": "GxText"}}}]})", false,
         "operations[1].values[\"OUTPUT\"].class", "unknown value class"},
    };
    // All rows run even after one fails. ADD_FAILURE and EXPECT record the failure and move on.
    for (const auto& c : cases) {
        // Whole rows are written exactly as given, so JSON that does not parse can reach
        // readCaseFile.
        const std::string path = writeCase(c.whole ? std::string(c.text) : baseCaseWith(c.text));
        try {
            runCase(readCaseFile(path));
            // Reached only when neither reading nor running threw, which means the row's fault
            // went unnoticed.
            ADD_FAILURE() << "no fault found in " << c.text;
        } catch (const CaseError& e) {
            EXPECT_EQ(e.place(), c.place) << c.text;
            // The actual problem is printed beside the row, so a wording change shows at once.
            EXPECT_NE(e.problem().find(c.problem), std::string::npos) << c.text << "\n  problem: " << e.problem();
        }
    }
}

// A compound's elements hold compounds at most 16 deep.
TEST_F(CaseErrors, CompoundsNestAtMostSixteenDeep) {
    // Pairs a nesting depth with whether the case must be refused.
    struct Case {
        int depth;
        bool refused;
    };
    // Probes both sides of the limit: 16 levels must run and 17 must be refused.
    for (const Case c : {Case{16, false}, Case{17, true}}) {
        // The innermost compound, with an empty element list, counts as level 1.
        Json entry = Json{{"class", "GxCompound"}, {"values", Json::array()}};
        // Each pass wraps the entry as element "c" of a new compound's only element. Depth 16
        // therefore gives 15 wraps around the innermost compound, which makes 16 compounds in all.
        for (int level = 1; level < c.depth; ++level)
            entry = Json{{"class", "GxCompound"}, {"values", {{{"c", entry}}}}};
        // The dumped string is a temporary that lives to the end of this statement, so its c_str
        // stays valid for the whole baseCaseWith call.
        const std::string path = writeCase(baseCaseWith(Json{{"values", {{"k", entry}}}}.dump().c_str()));
        if (!c.refused) {
            // At the limit, both reading and running must succeed.
            EXPECT_NO_THROW(runCase(readCaseFile(path))) << c.depth;
            continue;
        }
        try {
            runCase(readCaseFile(path));
            ADD_FAILURE() << "no fault found at depth " << c.depth;
        } catch (const CaseError& e) {
            // Only the problem is checked here. The place would be a long path through every
            // nested level.
            EXPECT_NE(e.problem().find("compounds nested deeper than 16"), std::string::npos) << e.problem();
        }
    }
}

// Reading a directory path must fail with a fault of the whole file, not with an error from the
// filesystem or the stream.
TEST_F(CaseErrors, DirectoryIsNotACaseFile) {
    try {
        // The folder exists, because SetUp created it.
        readCaseFile(folder.string());
        ADD_FAILURE() << "a directory was read as a case";
    } catch (const CaseError& e) {
        EXPECT_EQ(e.place(), "");
        EXPECT_EQ(e.problem(), "is a directory, not a case file");
    }
}

// The first help would log a message if it ran. The fault lies in the second help's values, so
// this passes only if every operation's values are checked before the node sees any of them.
TEST_F(CaseErrors, FaultInAHelpsEntriesStopsTheCaseBeforeTheNodeIsCalled) {
    // The first help would show an error if it were called.
    const std::string path = writeCase(baseCaseWith(R"({"operations": [
        {"operation": "help", "values": {"DEFORM_ATTRIBUTES_PTR": {"class": "GxPtr", "value": "null"}}},
        {"operation": "help", "values": {"HELP": {"class": "GxBoolean", "value": 1}}}]})"));
    EXPECT_THROW(runCase(readCaseFile(path)), CaseError);
    // Nothing was logged, which shows that the first help never reached the node.
    EXPECT_TRUE(gxplatform::loggedMessages().empty());
}
