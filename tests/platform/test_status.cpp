/*
 * Checks MStatus texts. errorString gives "(<code name>): <description>", or the status's own text
 * when one was given. perror logs the prefix, ": " and that string on its own "perror" channel.
 * With an empty prefix the separator is dropped, as the kSuccess row shows.
 */
#include <maya/MStatus.h>

#include "tests/support/SceneFixture.h"

using Status = SceneTest;

TEST_F(Status, ErrorStringAndPerrorGiveMayasTexts) {
    struct Case {
        MStatus status;
        const char* prefix;
        const char* errorString;
        const char* perrorLine;
    } cases[] = {
        {MStatus(MStatus::kFailure), "blinkShaper1.eyesData[0].upperCurve is NULL",
         "(kFailure): Unexpected Internal Failure",
         "blinkShaper1.eyesData[0].upperCurve is NULL: (kFailure): Unexpected Internal Failure"},
        {MStatus(MStatus::kInvalidParameter), "mesh", "(kInvalidParameter): Object is incompatible with this method",
         "mesh: (kInvalidParameter): Object is incompatible with this method"},
        {MStatus(MStatus::kSuccess), "", "(kSuccess): Success", "(kSuccess): Success"},
        {MStatus(MStatus::kFailure, "own text"), "x", "own text", "x: own text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errorString);
        // Clearing first makes loggedTexts("perror") hold only this case's line.
        gxplatform::clearMessageLog();
        EXPECT_STREQ(c.status.errorString().asChar(), c.errorString);
        c.status.perror(MString(c.prefix));
        EXPECT_EQ(gxplatform::loggedTexts("perror"), std::vector<std::string>{c.perrorLine});
        // perror writes to its own channel, never to the error channel, so errors() stays empty.
        EXPECT_TRUE(errors().empty());
    }
}
