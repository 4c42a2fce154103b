// The eyelid library's formatters: exact texts, whatever the length of what they name.
#include <climits>
#include <functional>
#include <string>

#include "nodes/blinkShaper/BlinkShaperMessages.h"
#include "nodes/blinkShaper/layout/VertexLayout.h"
#include "tests/support/SceneFixture.h"

using namespace blinkShaper;

namespace {

// A list's name as the layout table gives it.
const char* name(LayoutTag tag) { return layoutList(tag).name; }

// Longer than any fixed buffer a formatter might have kept.
const std::string kLongName = "eyesData[12]." + std::string(5000, 'x') + "Curve";

}  // namespace

// Every formatter is checked for its full exact text. The rows reach INT_MAX and INT_MIN and a
// name of more than 5000 characters, so no output may be cut short or padded.
TEST(BlinkShaperMessages, EachFormatterFillsItsTextExactly) {
    struct Case {
        const char* name;
        // Each formatter is held unevaluated, so it runs inside the loop under its own trace.
        std::function<std::string()> format;
        std::string expected;
    };
    // formatListSize always ends in "(upInnerLine)", whichever list it names. formatCornerSize
    // always expects 2. Negative numbers and indexes are printed with their sign.
    const Case cases[] = {
        {"size, no upInnerLine entries", [] { return formatListSize(name(LayoutTag::upInnerLine), 0, -1); },
         "[upInnerLine] contains 0 elements, and there should be -1 (upInnerLine)"},
        {"size, another list still ends in (upInnerLine)",
         [] { return formatListSize(name(LayoutTag::upOuterLine), 5, 6); },
         "[upOuterLine] contains 5 elements, and there should be 6 (upInnerLine)"},
        {"size, longest list name and ten-digit numbers",
         [] { return formatListSize(name(LayoutTag::lowBetweenPoints), INT_MAX, INT_MIN); },
         "[lowBetweenPoints] contains 2147483647 elements, and there should be -2147483648 (upInnerLine)"},
        {"corner, in", [] { return formatCornerSize(name(LayoutTag::inCorner), 3); },
         "[inCorner] contains 3 elements, and there should be 2"},
        {"corner, out", [] { return formatCornerSize(name(LayoutTag::outCorner), 1); },
         "[outCorner] contains 1 elements, and there should be 2"},
        {"sphere", [] { return formatNullSphere(0); }, "eyesData[0].nurbsSphere is NULL"},
        {"sphere, negative index", [] { return formatNullSphere(-7); }, "eyesData[-7].nurbsSphere is NULL"},
        {"curve mismatch", [] { return formatCurvePointMismatch(2); },
         "eyesData[2].upperCurve and eyesData[2].lowerCurve have different number of points"},
        {"curve mismatch, ten-digit eye", [] { return formatCurvePointMismatch(INT_MAX); },
         "eyesData[2147483647].upperCurve and eyesData[2147483647].lowerCurve have different number of points"},
        {"drive curves too short", [] { return formatDriveCurvesTooShort(3, 2, 9); },
         "eyesData[3].upperCurve and eyesData[3].lowerCurve have 2 points, and there should be at least 9"},
        {"drive curves too short, the count before the columns", [] { return formatDriveCurvesTooShort(0, 17, 40); },
         "eyesData[0].upperCurve and eyesData[0].lowerCurve have 17 points, and there should be at least 40"},
        {"unconnected curve", [] { return formatUnconnectedCurve("blinkShaper1.eyesData[0].upperCurve"); },
         "blinkShaper1.eyesData[0].upperCurve is NULL"},
        {"curve CV count names the expected count",
         [] { return formatCurveCvCount("blinkShaper1.eyesData[1].openEyeCurve", 12); },
         "blinkShaper1.eyesData[1].openEyeCurve the number of CV points is not equal 12"},
        {"very long list name", [] { return formatListSize(kLongName.c_str(), 1, 2); },
         "[" + kLongName + "] contains 1 elements, and there should be 2 (upInnerLine)"},
        {"very long corner name", [] { return formatCornerSize(kLongName.c_str(), 4); },
         "[" + kLongName + "] contains 4 elements, and there should be 2"},
        {"very long plug name, unconnected", [] { return formatUnconnectedCurve(kLongName.c_str()); },
         kLongName + " is NULL"},
        {"very long plug name, CV count", [] { return formatCurveCvCount(kLongName.c_str(), -1); },
         kLongName + " the number of CV points is not equal -1"},
    };
    for (const auto& c : cases) {
        // SCOPED_TRACE adds the row name to any failure raised in this iteration.
        SCOPED_TRACE(c.name);
        // std::string equality compares every character up to its size: a stray
        // terminator inside the text fails it too.
        EXPECT_EQ(c.format(), c.expected);
    }
}

using BlinkShaperNotice = SceneTest;

TEST_F(BlinkShaperNotice, ReportInfoShowsTheTextAsAnInfoLine) {
    // reportInfo records its texts as info lines in call order and adds no error. The long name
    // comes back whole.
    reportInfo(formatNullSphere(3));
    reportInfo(kLongName);
    EXPECT_EQ(infos(), (std::vector<std::string>{"eyesData[3].nurbsSphere is NULL", kLongName}));
    EXPECT_TRUE(errors().empty());
}
