// gxhost loading the eyelid library from a case file: help, declare, check, draw.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/CaseJson.h"
#include "tests/support/TestTempPath.h"

using gxhost::Json;

namespace {

// status stays -1 unless gxhost exited normally; result holds the parsed output file.
struct ProcessRun {
    int status = -1;
    Json result;
};

// Single quotes make the shell take each path as one word, even when it contains spaces.
std::string quoted(const std::string& text) { return "'" + text + "'"; }

// Runs gxhost on one case of this folder with the built library; the result as JSON.
ProcessRun runGxhost(const std::string& caseName) {
    // gxhost's output is sent to a temporary file named after the case, and the file is removed
    // once it has been read.
    const auto out = testTempPath(caseName + ".result");
    const std::string command = quoted(GXHOST_EXECUTABLE) + " " + quoted(BLINK_SHAPER_CASES_DIR "/" + caseName) +
                                " --library " + quoted(BLINK_SHAPER_LIBRARY) + " --no-echo >" + quoted(out.string());
    // std::system returns a wait status here. WIFEXITED and WEXITSTATUS extract the exit code, and
    // a run that did not exit normally is recorded as -1.
    const int raw = std::system(command.c_str());
    ProcessRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream file(out);
    std::stringstream text;
    text << file.rdbuf();
    std::filesystem::remove(out);
    // Parsing is asked not to throw, so output that is missing or is not JSON fails the is_object
    // check instead of ending the test with an exception.
    run.result = Json::parse(text.str(), nullptr, false);
    return run;
}

// One entry of the messages list, as the test compares it: the channel and the text.
Json message(const char* channel, const std::string& text) { return Json{{"channel", channel}, {"text", text}}; }

}  // namespace

TEST(BlinkShaperThroughGxhost, CasesRunHelpDeclareAndCheck) {
    struct Case {
        const char* file;
        std::vector<std::pair<std::string, Json>> operations;  // operation and status, in order
        std::vector<Json> messages;
    };
    // A null status stands for an operation that reports none, such as markAttributesChanged and
    // draw.
    const Case cases[] = {
        {"shell_case.json",
         {{"help", 0}, {"help", 1}, {"checkAttributes", 0}, {"markAttributesChanged", nullptr}, {"draw", nullptr}},
         {message("error", "blinkShaper1: ASSERT error (blinkShaper:90): Invalid GetAttributes")}},
        {"shell_check_fault_case.json",
         {{"checkAttributes", 1}, {"help", 0}},
         {message("error", "lids: get attributes: cannot find 'blinkShaper__eyes__time' (GxFloat) attribute")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const ProcessRun run = runGxhost(c.file);
        // gxhost must exit with 0 even in the fault case; the fault shows up only in the operation
        // statuses and the messages.
        ASSERT_EQ(run.status, 0);
        ASSERT_TRUE(run.result.is_object());
        const Json& operations = run.result["operations"];
        ASSERT_EQ(operations.size(), c.operations.size());
        for (std::size_t i = 0; i < operations.size(); ++i) {
            EXPECT_EQ(operations[i]["operation"], c.operations[i].first);
            EXPECT_EQ(operations[i]["status"], c.operations[i].second);
        }
        EXPECT_EQ(run.result["messages"], Json(c.messages));
    }
}

// The map gxhost built from the declarations: one entry per top-level attribute, and an
// eye element holding every child but the curves, each with its declared default.
TEST(BlinkShaperThroughGxhost, DeclaredTreeShapesTheValueMap) {
    const ProcessRun run = runGxhost("shell_case.json");
    ASSERT_EQ(run.status, 0);
    const Json& values = run.result["values"];
    EXPECT_EQ(values["blinkShaper__meshBase"]["class"], "GxMesh");
    EXPECT_EQ(values["blinkShaper__eyes__time"]["class"], "GxFloat");
    EXPECT_EQ(values["blinkShaper__softRegion__softRegion"]["class"], "GxInt");
    // The first operation's OUTPUT value is expected to be exactly "Commands: ".
    EXPECT_EQ(run.result["operations"][0]["OUTPUT"]["value"], "Commands: ");
    const Json& eyes = values["blinkShaper__eyes__eyesData"];
    ASSERT_EQ(eyes["class"], "GxCompound");
    ASSERT_EQ(eyes["values"].size(), 1u);
    const Json& eye = eyes["values"][0];
    // Fourteen children, the same count as the entry table in test_eye_values.cpp.
    EXPECT_EQ(eye.size(), 14u);  // every child but the curves
    EXPECT_FALSE(eye.contains("blinkShaper__eyes__upperCurve"));
    EXPECT_EQ(eye["blinkShaper__eyes__smoothOuter"]["value"], 3);
    EXPECT_EQ(eye["blinkShaper__eyes__upperOuter"]["value"], 1.0);
    EXPECT_EQ(eye["blinkShaper__eyes__lowerOuter"]["value"], 1.0);
    EXPECT_EQ(eye["blinkShaper__eyes__closeEye"]["value"], 0.0);
    EXPECT_EQ(eye["blinkShaper__eyes__eyeEnvelope"]["value"], false);
    EXPECT_EQ(eye["blinkShaper__eyes__nurbsSphere"]["class"], "GxNurbsSurface");
    EXPECT_EQ(eye["blinkShaper__eyes__startLine"]["class"], "GxDouble");
}
