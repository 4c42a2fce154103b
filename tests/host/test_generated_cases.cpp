// Generated hostile cases through the gxhost executable: a well-formed case cut short,
// given values of the wrong type, nested deep, with keys doubled and bytes changed. Each
// must end with the status 0 and a result, or 2 and one line naming the case file; never
// a signal or a library's own text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "host/CaseJson.h"
#include "tests/host/GxhostRun.h"
#include "tests/support/TestTempPath.h"

using gxhost::Json;

namespace {

// The base case touches many parts of the reader: a parented scene, flags, values of several
// classes including a compound and a removed entry, deformer points and weights, and several
// operations. Each generator changes it differently.
const char* const kBaseCase = R"({
  "scene": [{"name": "rig", "dag": true}, {"name": "minimal1", "type": "minimalNode"}, {"name": "ctl1", "dag": true, "parent": "rig"}],
  "node": "minimal1",
  "flags": {"DEBUG_MODE": 1, "ENVELOPE": 0.5},
  "values": {
    "minimalNode__count": {"class": "GxInt", "value": 5, "values": [1, 2], "indices": [0, 4]},
    "extra__vector": {"class": "GxVector", "value": [1, 2, "inf"], "values": [[0, 0, 1]]},
    "extra__matrix": {"class": "GxMatrix", "value": [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 4, 5, 6, 1]},
    "extra__plug": {"class": "GxMessage", "value": {"node": "ctl1", "attribute": "worldMatrix"}},
    "extra__compound": {"class": "GxCompound", "values": [{"c": {"class": "GxDouble", "value": 0.25}}, {}]},
    "extra__text": {"class": "GxString", "value": "t", "values": ["a", "b"]},
    "SOA_ENABLED": {"removed": true}
  },
  "deformer": {"enabled": true, "points": [[0, 1, 2], [3, 4, 5]], "weights": [0.5, 1]},
  "operations": ["help", {"operation": "help", "values": {"GX_NODE_PTR": {"class": "GxPtr", "value": "node"}}},
                 "checkAttributes", "run", "draw", "markAttributesChanged", {"operation": "acceptString", "text": "x"}]
})";

using Random = std::mt19937;

// Gives a uniform index from 0 to count - 1; count must not be 0, since count - 1 would then wrap
// around. Example: pick(random, 3) gives 0, 1 or 2.
std::size_t pick(Random& random, std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
}

// Every value of the document, containers included, the root first.
std::vector<Json*> allValues(Json& root) {
    // Breadth first: the vector grows while it is walked, so the loop checks its size on every
    // pass. The pointers stay valid because the document is not changed during the walk.
    std::vector<Json*> values{&root};
    for (std::size_t i = 0; i < values.size(); ++i) {
        Json& value = *values[i];
        if (value.is_object())
            for (auto& member : value.items()) values.push_back(&member.value());
        else if (value.is_array())
            for (auto& element : value) values.push_back(&element);
    }
    return values;
}

// Replaces one to three values, never the root, with values of a wrong kind, out-of-range numbers,
// a bare class or a removed marker.
std::string wrongTypes(Random& random) {
    const Json replacements[] = {nullptr,
                                 true,
                                 3,
                                 -1.5,
                                 "x",
                                 Json::array(),
                                 Json::object(),
                                 {1, 2, 3},
                                 Json{{"class", "GxInt"}},
                                 1e300,
                                 "nan",
                                 4294967296.0,
                                 Json{{"removed", true}}};
    Json document = Json::parse(kBaseCase);
    for (std::size_t changes = 1 + pick(random, 3); changes > 0; --changes) {
        // Collected again on each round, because an earlier replacement may have dropped the
        // subtree that old pointers pointed into.
        const auto values = allValues(document);
        *values[1 + pick(random, values.size() - 1)] = replacements[pick(random, std::size(replacements))];
    }
    return document.dump();
}

std::string cutShort(Random& random) {
    const std::string text = kBaseCase;
    // The prefix has 0 to size - 1 characters, so at least the closing brace is always missing.
    return text.substr(0, pick(random, text.size()));
}

std::string nestedDeep(Random& random) {
    Json document = Json::parse(kBaseCase);
    const auto values = allValues(document);
    Json& target = *values[1 + pick(random, values.size() - 1)];
    // Half the time up to 80 levels, otherwise up to 3000.
    const std::size_t depth = 1 + pick(random, random() % 2 ? 80 : 3000);
    // Either text nesting, spliced as raw brackets between the first and last character and
    // possibly inside a string, or compounds nested as values.
    if (random() % 2) {
        std::string text = document.dump();
        const std::size_t at = 1 + pick(random, text.size() - 2);
        return text.substr(0, at) + std::string(depth, '[') + std::string(depth, ']') + text.substr(at);
    }
    Json compound = Json{{"class", "GxCompound"}};
    // Only depth % 40 levels are added, so 0 to 39; for example, depth 85 gives 5 wrappings.
    for (std::size_t level = 0; level < depth % 40; ++level)
        compound = Json{{"class", "GxCompound"}, {"values", {{{"c", compound}}}}};
    target = compound;
    return document.dump();
}

std::string keysDoubled(Random& random) {
    std::string text = Json::parse(kBaseCase).dump();
    // The dump is compact, so each key ends in a quote directly followed by a colon. When the
    // quote found opens a key, "key": null is inserted before it and the key appears twice in its
    // object.
    const std::size_t at = text.find('"', pick(random, text.size()));
    if (at == std::string::npos) return text;
    const std::size_t end = text.find("\":", at + 1);
    if (end == std::string::npos) return text;
    const std::string key = text.substr(at, end - at + 1);
    return text.substr(0, at) + key + ": null, " + text.substr(at);
}

std::string bytesChanged(Random& random) {
    std::string text = kBaseCase;
    // Structural characters, a NUL, a byte that is not valid UTF-8, and characters that can change
    // numbers.
    const char bytes[] = {'{', '}', '[', ']', '"', ',', ':', '\\', '\0', '\xff', 'e', '-', '9', ' '};
    for (std::size_t changes = 1 + pick(random, 4); changes > 0; --changes)
        text[pick(random, text.size())] = bytes[pick(random, sizeof(bytes))];
    return text;
}

}  // namespace

TEST(GeneratedCases, EachEndsWithAResultOrOneClearLine) {
    const std::function<std::string(Random&)> generators[] = {wrongTypes, cutShort, nestedDeep, keysDoubled,
                                                              bytesChanged};
    const auto folder = testTempPath("gxhost_generated");
    std::filesystem::create_directories(folder);
    const std::string casePath = (folder / "case.json").string();
    // A fixed seed makes the same 200 cases on every run, so a failing case number can be
    // reproduced.
    Random random(20240607);
    int refused = 0;
    constexpr int kCases = 200;
    for (int i = 0; i < kCases; ++i) {
        // The generators take turns, so each makes 40 of the 200 cases.
        const std::string text = generators[i % std::size(generators)](random);
        // Binary mode writes NUL and 0xFF bytes as they are, and trunc clears the previous,
        // possibly longer, case.
        std::ofstream(casePath, std::ios::binary | std::ios::trunc) << text;
        const GxhostRun result =
            runGxhost(shellQuoted(casePath) + " --no-echo --library " + shellQuoted(MINIMAL_NODE_LIBRARY), folder);
        const std::string row = "case " + std::to_string(i) + ": " + text.substr(0, 300) + "\n" + result.err;
        // exited is false when the process ended by a signal; any other status than 0 or 2 also
        // fails.
        ASSERT_TRUE(result.exited && (result.status == 0 || result.status == 2)) << row;
        if (result.status == 0) {
            EXPECT_TRUE(result.err.empty()) << row;
            EXPECT_TRUE(Json::accept(result.out)) << row;
            continue;
        }
        ++refused;
        EXPECT_TRUE(result.out.empty()) << row;
        // rfind at position 0 checks only that the text starts with the prefix.
        EXPECT_EQ(result.err.rfind("gxhost: " + casePath + ": ", 0), 0u) << row;
        // The first newline must be the last character, so the error is exactly one line.
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << row;
        // The JSON library's own exception text must not reach the user.
        EXPECT_EQ(result.err.find("json.exception"), std::string::npos) << row;
    }
    std::filesystem::remove_all(folder);
    // The generators make mostly faulty cases, and some that still run.
    EXPECT_GT(refused, kCases / 2);
    EXPECT_LT(refused, kCases);
}
