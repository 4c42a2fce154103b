// The gxhost executable itself: what reaches standard output, standard error and the exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/CaseJson.h"
#include "tests/host/GxhostRun.h"
#include "tests/support/TestTempPath.h"

using gxhost::Json;

namespace {

// Each test gets a new temporary folder, removed after it. run hands the folder and an optional
// shell limit, such as "ulimit -v", to runGxhost.
class GxhostProcess : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testTempPath("gxhost_process");
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    GxhostRun run(const std::string& arguments, const std::string& limits = "") {
        return runGxhost(arguments, folder, limits);
    }

    std::filesystem::path folder;
};

const std::string kMinimalCase = HOST_CASES_DIR "/minimal_case.json";

}  // namespace

TEST_F(GxhostProcess, StandardOutputCarriesOnlyTheResult) {
    struct Case {
        const char* options;
        bool echoed;  // the node's messages on standard error
        bool toFile;  // the result in result.json rather than on standard output
    };
    const Case cases[] = {
        {"--no-echo", false, false},
        {"", true, false},
        {"--no-echo -o @FOLDER@/result.json", false, true},
    };
    const std::string expected = readTextFile(HOST_CASES_DIR "/minimal_result.json");
    for (const auto& c : cases) {
        std::string options = c.options;
        // The placeholder is replaced with the test's folder; 8 is the length of "@FOLDER@".
        if (options.find("@FOLDER@") != std::string::npos) options.replace(options.find("@FOLDER@"), 8, folder);
        const GxhostRun result =
            run(shellQuoted(kMinimalCase) + " --library " + shellQuoted(MINIMAL_NODE_LIBRARY) + " " + options);
        EXPECT_EQ(result.status, 0) << c.options << "\n" << result.err;
        const std::string document = c.toFile ? readTextFile(folder / "result.json") : result.out;
        EXPECT_EQ(document, expected) << c.options;
        EXPECT_EQ(result.out.empty(), c.toFile) << c.options;
        // The minimal node's messages include "ASSERT error", and they appear on standard error
        // only when echo is on.
        EXPECT_EQ(result.err.find("ASSERT error") != std::string::npos, c.echoed) << c.options;
    }
}

// The refusal must name the file and the place in the JSON, operations[1], where the unknown
// operation stands.
TEST_F(GxhostProcess, MalformedCaseExitsWithTwoAndNamesThePlace) {
    std::ofstream(folder / "bad.json") << R"({"node": null, "operations": ["run", "jump"]})";
    const GxhostRun result =
        run(shellQuoted((folder / "bad.json").string()) + " --library " + shellQuoted(MINIMAL_NODE_LIBRARY));
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.out.empty());
    EXPECT_NE(result.err.find("bad.json: operations[1]: unknown operation \"jump\""), std::string::npos) << result.err;
}

// Cases the host refuses, among them inputs that once crashed it: each is one line on
// standard error and the status 2.
TEST_F(GxhostProcess, HostileInputsExitWithTwoAndOneLine) {
    struct Case {
        const char* name;
        // With empty text, the folder path itself is passed as the case file.
        std::string text;  // the case; empty: the folder itself is given as the case
        const char* library;
        const char* problem;
    };
    // 100 000 bracket pairs as a double's value, far past the 64-level limit named in the error.
    const std::string deep = R"({"node": null, "values": {"k": {"class": "GxDouble", "value": )" +
                             std::string(100000, '[') + std::string(100000, ']') + R"(}}, "operations": []})";
    const Case cases[] = {
        {"arrays nested 100 000 deep", deep, MINIMAL_NODE_LIBRARY, "nested deeper than 64 levels"},
        {"node pointer aimed at a host record",
         R"({"node": null, "operations": [{"operation": "help",
             "values": {"GX_NODE_PTR": {"class": "GxPtr", "value": "GetAttributes"}}}]})",
         MINIMAL_NODE_LIBRARY, "\"GX_NODE_PTR\" holds the node itself"},
        {"create makes no node", R"({"node": null, "operations": ["help"]})", UNUSABLE_NULL_CREATE_LIBRARY,
         "cannot be used: its create made no node"},
        {"no help export", R"({"node": null, "operations": ["help"]})", UNUSABLE_NO_HELP_LIBRARY,
         "cannot be used: it does not export \"help\""},
        {"number out of range", R"({"node": null, "flags": {"ENVELOPE": 1e400}, "operations": []})",
         MINIMAL_NODE_LIBRARY, "flags.ENVELOPE: number out of range for a double: 1e400"},
        {"a directory", "", MINIMAL_NODE_LIBRARY, "is a directory, not a case file"},
        {"a shape's geometry into an attribute of another type",
         R"({"node": "geometry1",
             "scene": [{"name": "geometry1", "type": "geometryNode"},
                       {"name": "lid", "curve": {"cvs": [[0, 0, 0], [1, 0, 0]], "degree": 1}}],
             "connections": [["lid.worldSpace[0]", "geometry1.weight"]], "operations": []})",
         GEOMETRY_NODE_LIBRARY,
         "connections[0]: \"geometry1.weight\" takes no geometry, and \"lid.worldSpace[0]\" carries a nurbsCurve"},
    };
    for (const auto& c : cases) {
        // The case is written only when there is text.
        const auto casePath = c.text.empty() ? folder : folder / "case.json";
        if (!c.text.empty()) std::ofstream(casePath) << c.text;
        const GxhostRun result = run(shellQuoted(casePath.string()) + " --no-echo --library " + shellQuoted(c.library));
        EXPECT_EQ(result.status, 2) << c.name << "\n" << result.err;
        EXPECT_TRUE(result.out.empty()) << c.name;
        // Every refusal starts with "gxhost: " followed by the case path.
        EXPECT_EQ(result.err.rfind("gxhost: " + casePath.string() + ": ", 0), 0u) << c.name << "\n" << result.err;
        EXPECT_NE(result.err.find(c.problem), std::string::npos) << c.name << "\n" << result.err;
        // Exactly one line: its only newline is the last character.
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << c.name << "\n" << result.err;
    }
}

// With less and less memory, the host either runs the case or says it ran out; the library
// destroying a large document must not end it with terminate.
TEST_F(GxhostProcess, OutOfMemoryIsAClearError) {
#if defined(GX_SANITIZED_BUILD)
    GTEST_SKIP() << "the sanitizers reserve more address space than the limits allow";
#endif
    // 3 000 000 entries of about five characters each give roughly 15 MB of case text.
    const auto casePath = folder / "large.json";
    {
        std::ofstream file(casePath);
        file << R"({"node": null, "values": {"k": {"class": "GxDouble", "values": [0.5)";
        for (int i = 1; i < 3000000; ++i) file << ", 0.5";
        file << "]}}, \"operations\": [\"run\"]}";
    }
    bool ranOut = false;
    // The limits rise from 60 000 KB to 250 000 KB; at least one of them must be small enough for
    // the host to run out.
    for (const int kilobytes : {60000, 100000, 150000, 200000, 250000}) {
        const GxhostRun result =
            run(shellQuoted(casePath.string()) + " --no-echo --library " + shellQuoted(MINIMAL_NODE_LIBRARY) + " -o " +
                    shellQuoted((folder / "result.json").string()),
                "ulimit -v " + std::to_string(kilobytes));
        ASSERT_TRUE(result.exited) << kilobytes << " KB";
        if (result.status == 2) {
            // Running out must give only this line, and no result file may remain.
            EXPECT_EQ(result.err, "gxhost: " + casePath.string() + ": out of memory\n") << kilobytes << " KB";
            EXPECT_FALSE(std::filesystem::exists(folder / "result.json")) << kilobytes << " KB";
            ranOut = true;
        } else {
            EXPECT_EQ(result.status, 0) << kilobytes << " KB\n" << result.err;
            // Removed so that the next limit's check that no result file exists means something.
            std::filesystem::remove(folder / "result.json");
        }
    }
    EXPECT_TRUE(ranOut) << "no limit was small enough";
}
