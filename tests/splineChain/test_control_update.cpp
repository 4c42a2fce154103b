/*
 * Tests the pieces that rebuild the curve chain's controls. replaceAll substitutes one
 * placeholder. controlScript is a template with five placeholders, escapeForPythonLiteral prepares
 * text for a double-quoted Python string, and fillControlScript puts the values in.
 * controlCountDiffers compares the controls group with numControls. updateControls logs an info
 * notice and then queues the filled script on the python channel with display off.
 */
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "nodes/splineChain/update/ControlScript.h"
#include "nodes/splineChain/update/ControlUpdate.h"
#include "runtime/GxValues.h"
#include "tests/support/SceneFixture.h"

namespace {

using splineChain::controlScript;
using splineChain::ControlScriptValues;
using splineChain::escapeForPythonLiteral;
using splineChain::fillControlScript;

// Counts non-overlapping matches by restarting the search just past each whole match, so "aaa"
// holds "aa" once.
std::size_t occurrences(const std::string& text, const std::string& token) {
    std::size_t count = 0;
    for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at + token.size())) ++count;
    return count;
}

// The line of controlScript that holds `token`, split around it.
std::pair<std::string, std::string> lineAround(const std::string& token) {
    // If no newline comes before the token, rfind gives npos, and adding 1 wraps to 0, the start
    // of the text. If no newline follows it, end is npos and substr clamps the length to the end
    // of the text.
    const auto at = controlScript.find(token);
    const auto begin = controlScript.rfind('\n', at) + 1;
    const auto end = controlScript.find('\n', at);
    return {controlScript.substr(begin, at - begin), controlScript.substr(at + token.size(), end - at - token.size())};
}

// Values with no quotes or backslashes, so each filled literal is simply the value inside plain
// double quotes.
ControlScriptValues plainValues() {
    ControlScriptValues values;
    values.controlsName = "controls";
    values.controlPattern = "path_{i}_control";
    values.templateName = "template_control";
    values.numControls = 4;
    values.thisName = "chain1";
    return values;
}

}  // namespace

TEST(ReplaceAll, Cases) {
    struct Case {
        const char* text;
        const char* token;
        const char* value;
        const char* expected;
    } cases[] = {
        {"abc", "x", "y", "abc"},                // no occurrence
        {"", "x", "y", ""},                      // empty text
        {"a<T>b<T>c", "<T>", "", "abc"},         // an empty value deletes
        {"<T><T>", "<T>", "1", "11"},            // neighbours both replaced
        {"a<T>b", "<T>", "<T><T>", "a<T><T>b"},  // inserted text is not scanned again
        {"abb", "ab", "xa", "xab"},              // end of value + text behind spell the token: not found
        {"<T>a<T>", "<T>", "<T>", "<T>a<T>"},    // the text behind an inserted value is still scanned
        {"ab", "abc", "x", "ab"},                // token longer than the text
        {"abc", "", "x", "abc"},                 // empty token: unchanged
        {"aXbxc", "x", "-", "aXb-c"},            // case matters
    };
    // Scanning resumes after each inserted value. In "abb", the first "ab" becomes "xa", and "xa"
    // + "b" spells "ab" only across the seam, which is never searched again.
    for (const auto& c : cases) {
        EXPECT_EQ(splineChain::replaceAll(c.text, splineChain::Placeholder{c.token, c.value}), c.expected)
            << c.text << " / " << c.token << " / " << c.value;
    }
}

// Each token must appear exactly once, with fewer than ten newlines before it, so every filled
// value sits in the script's opening lines.
TEST(ControlScript, EachPlaceholderOnceInItsFirstLines) {
    for (const char* token : {"<CONTROLS>", "<PATTERN>", "<TEMPLATE>", "<COUNT>", "<THIS>"}) {
        EXPECT_EQ(occurrences(controlScript, token), 1u) << token;
        EXPECT_LT(occurrences(controlScript.substr(0, controlScript.find(token)), "\n"), 10u) << token;
    }
}

// Text values land inside the quotes around their token. The count's line must end with its token
// after a space, so the number stands as a bare literal.
TEST(ControlScript, TextPlaceholdersStandInsideDoubleQuotesAndTheCountBare) {
    for (const char* token : {"<CONTROLS>", "<PATTERN>", "<TEMPLATE>", "<THIS>"}) {
        EXPECT_EQ(occurrences(controlScript, std::string("\"") + token + "\""), 1u) << token;
    }
    const auto around = lineAround("<COUNT>");
    EXPECT_EQ(around.first.back(), ' ');
    EXPECT_TRUE(around.second.empty());
}

// Quotes, backslashes, carriage returns and newlines are escaped. Tabs, single quotes, UTF-8 bytes
// and placeholder text pass through unchanged.
TEST(ControlScript, EscapesForADoubleQuotedPythonLiteral) {
    struct Case {
        std::string text;
        std::string expected;
    } cases[] = {
        {"", ""},
        {"path_{i}_control", "path_{i}_control"},
        {"a\"b", "a\\\"b"},
        {"a\\b", "a\\\\b"},
        {"\\\"", "\\\\\\\""},
        {"one\r\ntwo\n", "one\\r\\ntwo\\n"},
        {"tab\there 'single' <THIS> \xc3\xa9", "tab\there 'single' <THIS> \xc3\xa9"},
    };
    for (const auto& c : cases) EXPECT_EQ(escapeForPythonLiteral(c.text), c.expected) << c.text;
}

TEST(ControlScript, FillsEveryPlaceholder) {
    const std::string script = fillControlScript(plainValues());
    for (const char* token : {"<CONTROLS>", "<PATTERN>", "<TEMPLATE>", "<COUNT>", "<THIS>"}) {
        EXPECT_EQ(script.find(token), std::string::npos) << token;
    }
    for (const char* literal : {"\"controls\"", "\"path_{i}_control\"", "\"template_control\"", "\"chain1\""}) {
        EXPECT_EQ(occurrences(script, literal), 1u) << literal;
    }
}

TEST(ControlScript, WritesTheCountInDecimal) {
    struct Case {
        std::int32_t count;
        const char* digits;
    } cases[] = {
        {0, "0"},
        {4, "4"},
        {-3, "-3"},
        {std::numeric_limits<std::int32_t>::max(), "2147483647"},
        {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
    };
    const auto around = lineAround("<COUNT>");
    for (const auto& c : cases) {
        auto values = plainValues();
        values.numControls = c.count;
        // The whole line, trailing newline included, is searched for, so the count must appear in
        // plain decimal with nothing around it; for example, the int32 minimum appears as
        // -2147483648.
        const std::string line = around.first + c.digits + around.second + "\n";
        EXPECT_NE(fillControlScript(values).find(line), std::string::npos) << c.digits;
    }
}

// The pattern carries <THIS>, and the expected output has it replaced by the escaped this name
// inside the escaped pattern. So <THIS> is filled after the pattern has been put in, and the
// pattern's own quote stays escaped.
TEST(ControlScript, FillsAThisNameThatThePatternCarries) {
    auto values = plainValues();
    values.controlPattern = "a\"<THIS>{i}";
    values.thisName = "rig:chain\\1";
    EXPECT_NE(fillControlScript(values).find("\"a\\\"rig:chain\\\\1{i}\""), std::string::npos);
}

class ControlUpdate : public SceneTest {
protected:
    // Wraps a message plug pointing at the node, the form the inputs use for the group and
    // template links.
    static std::shared_ptr<GxMessage> messageTo(const MObject& node) {
        auto message = std::make_shared<GxMessage>();
        message->value = gxplatform::messagePlug(node);
        return message;
    }

    // The inputs a control update reads, for a controls group holding `children` controls.
    static splineChain::SplineChainInputs inputsWith(int children, std::int32_t numControls) {
        // The group and children carry a rig: namespace, which the expected script later shows in
        // full.
        const MObject group = gxplatform::createDagNode("rig:controls");
        for (int i = 0; i < children; ++i)
            gxplatform::createDagNode("rig:path_" + std::to_string(i + 1) + "_control", "transform", group);
        splineChain::SplineChainInputs inputs;
        inputs.controls = messageTo(group);
        inputs.controlTemplate = messageTo(gxplatform::createDagNode("rig:template"));
        // A pattern with double quotes, whose escaping is checked through fillControlScript in the
        // next test.
        inputs.controlPattern = std::make_shared<GxString>("ctl_\"{i}\"");
        inputs.numControls = std::make_shared<GxInt>();
        inputs.numControls->value = numControls;
        return inputs;
    }
};

TEST_F(ControlUpdate, CountDiffersUnlessTheGroupHoldsNumControlsChildren) {
    struct Case {
        int children;
        std::int32_t numControls;
        bool differs;
    };
    // Only equal child count and numControls compare as equal; a negative numControls never
    // matches any group.
    const Case cases[] = {{3, 3, false}, {0, 0, false}, {2, 3, true}, {4, 3, true}, {0, 2, true}, {1, -1, true}};
    for (const Case& c : cases) {
        // SetUp runs again for each case, so every case starts from the fixture's initial state.
        SetUp();
        EXPECT_EQ(splineChain::controlCountDiffers(inputsWith(c.children, c.numControls)), c.differs)
            << c.children << " children, numControls " << c.numControls;
    }
}

TEST_F(ControlUpdate, ShowsTheNoticeThenQueuesTheFilledScript) {
    const MObject thisNode = gxplatform::createNode("rig:chain1", "splineChain");
    // The group holds 1 child but numControls is 3; the script is still queued with the count 3.
    const splineChain::SplineChainInputs inputs = inputsWith(1, 3);

    splineChain::updateControls(inputs, thisNode);

    ControlScriptValues expected;
    expected.controlsName = "rig:controls";
    expected.controlPattern = "ctl_\"{i}\"";
    expected.templateName = "rig:template";
    expected.numControls = 3;
    expected.thisName = "rig:chain1";
    const auto messages = gxplatform::loggedMessages();
    // Exactly two messages, in this order: the info notice named after the node, then the filled
    // script on the python channel with display off.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].channel, "info");
    EXPECT_EQ(messages[0].text, "Update controls: rig:chain1");
    EXPECT_EQ(messages[1].channel, "python");
    EXPECT_EQ(messages[1].text, fillControlScript(expected));
    EXPECT_FALSE(messages[1].displayEnabled);
}
