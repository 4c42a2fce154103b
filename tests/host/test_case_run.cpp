#include "support/SceneFixture.h"
#include "support/TestTempPath.h"

#include "CaseRunner.h"

#include <filesystem>
#include <fstream>

using namespace gxhost;

namespace {

Json readJsonFile(const std::string& path) {
    std::ifstream file(path);
    return Json::parse(file);
}

}  // namespace

using CaseRun = SceneTest;

// The example of the host's README: declared defaults under the case's values, both helps,
// every operation, the message of the failing help and the deformer's points.
TEST_F(CaseRun, MinimalCaseGivesItsRecordedResult) {
    Case input = readCaseFile(HOST_CASES_DIR "/minimal_case.json");
    input.library = MINIMAL_NODE_LIBRARY;
    EXPECT_EQ(runCase(input), readJsonFile(HOST_CASES_DIR "/minimal_result.json"));
}

TEST_F(CaseRun, RelativeLibraryIsTakenFromTheCaseFolder) {
    const auto folder = testTempPath("gxhost_case_run");
    std::filesystem::create_directories(folder);
    const auto library = std::filesystem::relative(MINIMAL_NODE_LIBRARY, folder).string();
    std::ofstream(folder / "case.json") << Json{{"library", library}, {"node", nullptr}, {"operations", {"help"}}};

    const Json result = runCase(readCaseFile((folder / "case.json").string()));
    std::filesystem::remove_all(folder);
    EXPECT_EQ(result["operations"][0]["status"], 0);
    EXPECT_EQ(result["operations"][0]["OUTPUT"]["value"], "Commands: ");
}
