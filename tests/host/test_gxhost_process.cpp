// The gxhost executable itself: what reaches standard output, standard error and the exit status.
#include "CaseJson.h"
#include "support/TestTempPath.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using gxhost::Json;

namespace {

struct ProcessRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string quoted(const std::string& text) { return "'" + text + "'"; }

class GxhostProcess : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testTempPath("gxhost_process");
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    ProcessRun run(const std::string& arguments) {
        const auto out = folder / "stdout";
        const auto err = folder / "stderr";
        const std::string command = quoted(GXHOST_EXECUTABLE) + " " + arguments + " >" + quoted(out.string()) +
                                    " 2>" + quoted(err.string());
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readFile(out), readFile(err)};
    }

    std::filesystem::path folder;
};

const std::string kMinimalCase = HOST_CASES_DIR "/minimal_case.json";

}  // namespace

TEST_F(GxhostProcess, StandardOutputCarriesOnlyTheResult) {
    struct Case {
        const char* options;
        bool echoed;   // the node's messages on standard error
        bool toFile;   // the result in result.json rather than on standard output
    };
    const Case cases[] = {
        {"--no-echo", false, false},
        {"", true, false},
        {"--no-echo -o @FOLDER@/result.json", false, true},
    };
    const Json expected = Json::parse(readFile(HOST_CASES_DIR "/minimal_result.json"));
    for (const auto& c : cases) {
        std::string options = c.options;
        if (options.find("@FOLDER@") != std::string::npos) options.replace(options.find("@FOLDER@"), 8, folder);
        const ProcessRun result =
            run(quoted(kMinimalCase) + " --library " + quoted(MINIMAL_NODE_LIBRARY) + " " + options);
        EXPECT_EQ(result.status, 0) << c.options << "\n" << result.err;
        const std::string document = c.toFile ? readFile(folder / "result.json") : result.out;
        EXPECT_EQ(Json::parse(document), expected) << c.options;
        EXPECT_EQ(result.out.empty(), c.toFile) << c.options;
        EXPECT_EQ(result.err.find("ASSERT error") != std::string::npos, c.echoed) << c.options;
    }
}

TEST_F(GxhostProcess, MalformedCaseExitsWithTwoAndNamesThePlace) {
    std::ofstream(folder / "bad.json") << R"({"node": null, "operations": ["run", "jump"]})";
    const ProcessRun result =
        run(quoted((folder / "bad.json").string()) + " --library " + quoted(MINIMAL_NODE_LIBRARY));
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.out.empty());
    EXPECT_NE(result.err.find("bad.json: operations[1]: unknown operation \"jump\""), std::string::npos)
        << result.err;
}
