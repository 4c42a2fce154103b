// Eye rigs of the case folder through the gxhost executable and the eyelid library: the
// start line each eye's element carries out, against the value worked out by hand, and the
// rig's geometry inputs given what Maya would refuse.
//
// Every lid-curve CV and base point of an eye lies on the ray from the eye's centre
// through a chosen point of its sphere, so the keys the run finds are those sphere
// parameters: u = 1 is the equator, the upper lid above it, the lower below. At the
// middle column the closed key is u = 1 (base points at 1 + t and 1 - t, t the base
// offset); with the lids' open-base travels b (upper) and c (lower) from it and
// h = (b + c) / 2, the start line is -1 + c / h when h - c > 0 and (c - h) / (b + c - h)
// otherwise, (c - b) / (b + c) either way:
// - eye 0, two columns, no movableCurves (open base = open): b = 0.4, c = 0.2,
//   h = 0.3 > c, start line -1 + 0.2 / 0.3 = -1/3;
// - eye 1, three columns, movableCurves, centre (3, 0.5, -1), radius 2: open bases
//   b = 0.4 and c = 0.6, h = 0.5 < c, start line 0.1 / 0.5 = 0.2.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "host/CaseJson.h"
#include "tests/host/GxhostRun.h"
#include "tests/support/TestTempPath.h"

using gxhost::Json;

namespace {

TEST(RigThroughGxhost, StartLineOfEachEyeMatchesTheHandValue) {
    struct Case {
        const char* file;
        std::vector<double> startLines;
    };
    const Case cases[] = {
        {"eye_rig_case.json", {-1.0 / 3.0}},
        {"two_eye_rig_case.json", {-1.0 / 3.0, 0.2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto folder = testTempPath("gxhost_rig");
        std::filesystem::create_directories(folder);
        const GxhostRun run = runGxhost(shellQuoted(std::string(HOST_CASES_DIR) + "/" + c.file) + " --library " +
                                            shellQuoted(BLINK_SHAPER_LIBRARY) + " --no-echo",
                                        folder);
        std::filesystem::remove_all(folder);
        ASSERT_EQ(run.status, 0) << run.err;
        const Json result = Json::parse(run.out);
        EXPECT_EQ(result["operations"], Json::parse(R"([{"operation": "run", "status": 0}])"));
        EXPECT_EQ(result["messages"], Json::array());
        const Json& eyes = result["values"]["blinkShaper__eyes__eyesData"]["values"];
        ASSERT_EQ(eyes.size(), c.startLines.size());
        for (std::size_t e = 0; e < eyes.size(); ++e) {
            const Json& startLine = eyes[e]["blinkShaper__eyes__startLine"];
            EXPECT_EQ(startLine["class"], "GxDouble");
            // The rig keeps the start line in single precision.
            EXPECT_NEAR(startLine["value"].get<double>(), c.startLines[e], 1e-6) << "eye " << e;
        }
    }
}

// Geometry the node would misread (a mesh read as a lid curve, a sphere or a base mesh
// that no plug reaches), refused as Maya refuses it: the status 2 and one line naming the
// place, where the host once ran the case with the status 0 and wrong points.
TEST(RigThroughGxhost, GeometryTheEyelidWouldMisreadIsRefused) {
    struct Case {
        const char* name;
        std::function<void(Json&)> change;  // made to eye_rig_case.json
        const char* line;                   // after "gxhost: <case file>: "
    };
    const Json skin = Json::parse(R"({"name": "skin", "mesh": {"points": [[0, 0, 0]]}})");
    const Case cases[] = {
        {"a mesh into a lid curve",
         [&](Json& c) {
             c["scene"].push_back(skin);
             c["connections"][6][0] = "skin.worldMesh[0]";
         },
         "connections[6]: \"blinkShaper1.eyesData[0].upperCurve\" takes a nurbsCurve, and \"skin.worldMesh[0]\" "
         "carries a mesh"},
        {"the sphere without its connection", [](Json& c) { c["connections"].erase(0); },
         "values[\"blinkShaper__eyes__eyesData\"].values[0][\"blinkShaper__eyes__nurbsSphere\"].value: names "
         "\"eye0Sphere\", but nothing is connected to \"blinkShaper1.eyesData[0].nurbsSphere\": a geometry value is "
         "what its connection carries; connect \"eye0Sphere.worldSpace[0]\" or leave the value null"},
        {"the base mesh without its connection",
         [&](Json& c) {
             c["scene"].push_back(skin);
             c["values"]["blinkShaper__meshBase"] = Json{{"class", "GxMesh"}, {"value", "skin"}};
         },
         "values[\"blinkShaper__meshBase\"].value: names \"skin\", but nothing is connected to "
         "\"blinkShaper1.meshBase\": a geometry value is what its connection carries; connect \"skin.worldMesh[0]\" "
         "or leave the value null"},
    };
    const auto folder = testTempPath("gxhost_rig_refused");
    std::filesystem::create_directories(folder);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json document = Json::parse(readTextFile(std::string(HOST_CASES_DIR) + "/eye_rig_case.json"));
        c.change(document);
        const std::string casePath = (folder / "case.json").string();
        std::ofstream(casePath) << document.dump();
        const GxhostRun run =
            runGxhost(shellQuoted(casePath) + " --library " + shellQuoted(BLINK_SHAPER_LIBRARY) + " --no-echo", folder);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "gxhost: " + casePath + ": " + c.line + "\n");
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
