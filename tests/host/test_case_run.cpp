/*
 * Writes a case into a temporary folder whose library path is relative to that folder, then runs
 * it in-process with readCaseFile and runCase; the help operation only succeeds, with the output
 * "Commands: ", if the library path is resolved from the case's folder.
 */
#include <filesystem>
#include <fstream>

#include "host/CaseRunner.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TestTempPath.h"

using gxhost::Json;
using gxhost::readCaseFile;
using gxhost::runCase;

using CaseRun = SceneTest;

TEST_F(CaseRun, RelativeLibraryIsTakenFromTheCaseFolder) {
    const auto folder = testTempPath("gxhost_case_run");
    std::filesystem::create_directories(folder);
    // The relative path only leads to the library when read from the case folder, so a run
    // resolving it from anywhere else fails to load it.
    const auto library = std::filesystem::relative(MINIMAL_NODE_LIBRARY, folder).string();
    std::ofstream(folder / "case.json") << Json{{"library", library}, {"node", nullptr}, {"operations", {"help"}}};

    const Json result = runCase(readCaseFile((folder / "case.json").string()));
    std::filesystem::remove_all(folder);
    EXPECT_EQ(result["operations"][0]["status"], 0);
    EXPECT_EQ(result["operations"][0]["OUTPUT"]["value"], "Commands: ");
}
