/*
 * Drives MyNode's run through the ChainScene fixture, each test starting from three straight
 * controls 5 units apart. The tests fix the order of the checks. Host flags are fetched before the
 * "SOA_POINTS" buffer entry is made. Node attributes are fetched after it, in declaration order,
 * and only the first faulty one is reported. Then come the asserts on the control matrices, the
 * controls and the template. Further tests cover the envelope threshold that skips computation and
 * a control count mismatch that hands a script to the "python" log channel. A full computation's
 * outputs are checked too, and a negative transform count must leave through std::length_error
 * with nothing changed.
 */
#include <cmath>
#include <limits>
#include <stdexcept>

#include "tests/splineChain/ChainScene.h"
#include "tests/support/ExpectedMessages.h"

namespace {

// className is the class expected under key, and it is named in the fault messages.
struct KeyAndClass {
    const char* key;
    const char* className;
};

const KeyAndClass kHostFlags[] = {
    {"DEBUG_MODE", "GxInt"},
    {"CACHE_ATTRIBUTES", "GxBoolean"},
    {"ENVELOPE", "GxFloat"},
    {"SOA_ENABLED", "GxBoolean"},
};

// Listed in the order the node fetches them. The order matters because only the first faulty entry
// is reported.
const KeyAndClass kNodeAttributes[] = {
    {"splineChain__parentInverseMatrix", "GxMatrix"},
    {"splineChain__numControls", "GxInt"},
    {"splineChain__controlPattern", "GxString"},
    {"splineChain__controlTemplate", "GxMessage"},
    {"splineChain__controls", "GxMessage"},
    {"splineChain__controlMatrices", "GxMatrix"},
    {"splineChain__baseLength", "GxDouble"},
    {"splineChain__autoTangents", "GxDouble"},
    {"splineChain__pins", "GxFloat"},
    {"splineChain__tangentScale", "GxDouble"},
    {"splineChain__tipRotation", "GxDouble"},
    {"splineChain__stretch", "GxDouble"},
    {"splineChain__move", "GxDouble"},
    {"splineChain__reverse", "GxDouble"},
    {"splineChain__squash", "GxDouble"},
    {"splineChain__waveAmplitude", "GxDouble"},
    {"splineChain__waveFrequency", "GxDouble"},
    {"splineChain__waveOffset", "GxDouble"},
    {"splineChain__numTransform", "GxInt"},
    {"splineChain__outputTranslate", "GxVector"},
    {"splineChain__outputRotate", "GxVector"},
    {"splineChain__outputScale", "GxVector"},
};

// Both helpers build their messages for "chain1", the node the fixture serves.
std::string cannotFind(const KeyAndClass& e) { return expected::cannotFind("chain1", e.key, e.className); }
std::string invalidType(const KeyAndClass& e) { return expected::invalidType("chain1", e.key, e.className); }

// A value of another class than `className`.
std::shared_ptr<GxData> otherThan(const char* className) {
    // GxInt for an expected GxString, a GxString for anything else, so the replacement never has
    // the expected class.
    if (std::string(className) == "GxString") return std::make_shared<GxInt>();
    return std::make_shared<GxString>("x");
}

class Run : public ChainScene {
protected:
    void SetUp() override {
        ChainScene::SetUp();
        // Three controls 5 apart make the straight scene that every test in this file starts from.
        setStraightControls(3, 5.0);
    }
    const std::vector<Imath::V3d>& translates() const {
        return value<GxVector>("splineChain__outputTranslate")->values;
    }
};

}  // namespace

TEST_F(Run, HostFlagFaultsStopBeforeTheSoaEntry) {
    for (const auto& flag : kHostFlags) {
        for (bool missing : {true, false}) {
            // Called again inside the loop so each variant starts from the scene that SetUp
            // builds.
            SetUp();
            if (missing)
                values.erase(flag.key);
            else
                values[flag.key] = std::make_shared<GxDouble>();
            EXPECT_EQ(run(), kFailure) << flag.key;
            EXPECT_EQ(errors(), std::vector<std::string>{missing ? cannotFind(flag) : invalidType(flag)});
            // A flag fault ends run before the SOA entry is made.
            EXPECT_TRUE(node.soaBuffers.empty());
        }
    }
}

TEST_F(Run, NodeAttributeFaultsNameTheFirstBadEntry) {
    for (const auto& entry : kNodeAttributes) {
        for (int variant = 0; variant < 3; ++variant) {
            SetUp();
            // A fault further on is never reached; the last entry has none after it.
            const char* last = "splineChain__outputScale";
            // outputScale is fetched last, so erasing it cannot change which entry is reported
            // first. For outputScale itself the erase is skipped, since it is the entry under
            // test.
            if (std::string(entry.key) != last) values.erase(last);
            if (variant == 0) values.erase(entry.key);
            if (variant == 1) values[entry.key] = otherThan(entry.className);
            // An empty pointer is reported as an invalid type, the same as a wrong class.
            if (variant == 2) values[entry.key] = nullptr;
            EXPECT_EQ(run(), kFailure) << entry.key;
            EXPECT_EQ(errors(), std::vector<std::string>{variant == 0 ? cannotFind(entry) : invalidType(entry)});
            // The SOA entry already exists when node attributes are fetched. firstRun stays true
            // because no computation finished.
            EXPECT_EQ(node.soaBuffers.count("SOA_POINTS"), 1u);
            EXPECT_TRUE(node.firstRun);
        }
    }
}

TEST_F(Run, SoaEntryIsAddedOnceAndNeverChanged) {
    // A preset count survives run, so the entry is only added when absent. An envelope of 0 skips
    // the computation and keeps this test to the entry alone.
    node.soaBuffers["SOA_POINTS"] = 7;
    value<GxFloat>("ENVELOPE")->value = 0.0f;
    EXPECT_EQ(run(), kSuccess);
    EXPECT_EQ(node.soaBuffers.at("SOA_POINTS"), 7u);
    node.soaBuffers.clear();
    EXPECT_EQ(run(), kSuccess);
    // Once the map is cleared, run adds the entry again at 0.
    EXPECT_EQ(node.soaBuffers.at("SOA_POINTS"), 0u);
}

TEST_F(Run, EnvelopeThreshold) {
    // The float 0.00001f widens to just below the double 0.00001 and is skipped, while the next
    // float up computes. Zero and negative values skip, and NaN falls through to the computation.
    const float nearest = 0.00001f;  // just below the double 0.00001
    struct Case {
        float envelope;
        bool computes;
    };
    const Case cases[] = {
        {nearest, false}, {std::nextafter(nearest, 1.0f), true},           {0.0f, false},
        {-1.0f, false},   {std::numeric_limits<float>::quiet_NaN(), true},
    };
    for (const auto& c : cases) {
        SetUp();
        value<GxFloat>("ENVELOPE")->value = c.envelope;
        // Erasing an attribute on the skipped cases proves it is never fetched, because a fetch
        // would log an error.
        if (!c.computes) values.erase("splineChain__numControls");  // never fetched
        EXPECT_EQ(run(), kSuccess) << c.envelope;
        EXPECT_TRUE(errors().empty()) << c.envelope;
        EXPECT_EQ(node.firstRun, !c.computes) << c.envelope;
        // A computation with the scene's numTransform writes two translates. A skipped one writes
        // none.
        EXPECT_EQ(translates().size(), c.computes ? 2u : 0u) << c.envelope;
    }
}

TEST_F(Run, AssertsInOrder) {
    struct Case {
        int matrices;
        bool controlsNull;
        bool templateNull;
        std::string expected;
    };
    // The matrix count is checked first, even when controls and template are also null, then
    // controls, then the template. Each assert message carries its own tag.
    const Case cases[] = {
        {1, true, true, "chain1: ASSERT error (./splineChain__run:1): controlMatrices must be > 1"},
        {0, false, false, "chain1: ASSERT error (./splineChain__run:1): controlMatrices must be > 1"},
        {2, true, true, "chain1: ASSERT error (./splineChain__run:2): controls is NULL"},
        {2, false, true, "chain1: ASSERT error (./splineChain__run:3): controlTemplate is NULL"},
    };
    for (const auto& c : cases) {
        SetUp();
        value<GxMatrix>("splineChain__controlMatrices")->values.resize(c.matrices);
        if (c.controlsNull) value<GxMessage>("splineChain__controls")->value = MPlug();
        if (c.templateNull) value<GxMessage>("splineChain__controlTemplate")->value = MPlug();
        EXPECT_EQ(run(), kFailure);
        EXPECT_EQ(errors(), std::vector<std::string>{c.expected});
        // A failed assert logs nothing to the info or "python" channels.
        EXPECT_TRUE(infos().empty());
        EXPECT_TRUE(gxplatform::loggedTexts("python").empty());
    }
}

TEST_F(Run, CountMismatchHandsTheControlScriptToMaya) {
    // Five expected controls against the scene's three makes a mismatch. run still succeeds, logs
    // an info line, and sends a script to the "python" channel with display off. The script quotes
    // the group, template and node names.
    value<GxInt>("splineChain__numControls")->value = 5;
    node.cachedPath.controlPoints = {Imath::V3d(1, 2, 3)};
    EXPECT_EQ(run(), kSuccess);
    EXPECT_EQ(infos(), std::vector<std::string>{"Update controls: chain1"});
    const auto log = gxplatform::loggedMessages();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].channel, "python");
    EXPECT_FALSE(log[1].displayEnabled);
    EXPECT_NE(log[1].text.find("\"controls_grp\""), std::string::npos);
    EXPECT_NE(log[1].text.find("\"template_ctrl\""), std::string::npos);
    EXPECT_NE(log[1].text.find("\"chain1\""), std::string::npos);
    EXPECT_TRUE(errors().empty());
    // Nothing is computed: firstRun stays true, the planted one-point path is kept, and the
    // outputs stay empty.
    EXPECT_TRUE(node.firstRun);
    EXPECT_EQ(node.cachedPath.controlPoints.size(), 1u);
    EXPECT_TRUE(translates().empty());
}

TEST_F(Run, FullComputationWritesOutputsAndThePath) {
    // Three transforms over a base length of 10 should land at x = 0, 5 and 10, within 0.02.
    value<GxInt>("splineChain__numTransform")->value = 3;
    value<GxDouble>("splineChain__baseLength")->value = 10.0;
    const DeformAttributes before = deform;
    EXPECT_EQ(run(), kSuccess);
    EXPECT_TRUE(gxplatform::loggedMessages().empty());
    EXPECT_FALSE(node.firstRun);
    // Three controls give two cubic segments, so 3 * 2 + 1 = 7 points, running from the first
    // control to the last.
    ASSERT_EQ(node.cachedPath.controlPoints.size(), 7u);
    EXPECT_EQ(node.cachedPath.controlPoints.front(), Imath::V3d(0, 0, 0));
    EXPECT_EQ(node.cachedPath.controlPoints.back(), Imath::V3d(10, 0, 0));
    // Handles at 0.33 of each chord along the controls' X axes.
    EXPECT_NEAR(node.cachedPath.controlPoints[1].x, 1.65, 1e-12);

    ASSERT_EQ(translates().size(), 3u);
    const auto& rotates = value<GxVector>("splineChain__outputRotate")->values;
    const auto& scales = value<GxVector>("splineChain__outputScale")->values;
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(translates()[i].x, 5.0 * i, 0.02) << i;
        EXPECT_NEAR(translates()[i].y, 0.0, 1e-9) << i;
        EXPECT_NEAR(rotates[i].length(), 0.0, 1e-6) << i;
        EXPECT_EQ(scales[i], Imath::V3d(1, 1, 1)) << i;
    }
    // run leaves the deform attributes' points and enabled flag untouched.
    EXPECT_EQ(deform.points, before.points);
    EXPECT_EQ(deform.enabled, before.enabled);

    // A later mismatch keeps what the computation wrote.
    value<GxInt>("splineChain__numControls")->value = 4;
    // A later mismatch skips computing but keeps the earlier path and outputs.
    EXPECT_EQ(run(), kSuccess);
    EXPECT_EQ(node.cachedPath.controlPoints.size(), 7u);
    EXPECT_EQ(translates().size(), 3u);
}

TEST_F(Run, NegativeCountLeavesWithTheLengthErrorAndChangesNothing) {
    value<GxInt>("splineChain__numTransform")->value = 2;
    ASSERT_EQ(run(), kSuccess);
    const auto path = node.cachedPath.controlPoints;
    const auto written = translates();
    value<GxInt>("splineChain__numTransform")->value = -1;
    // A count of -1 on four controls throws std::length_error. The cached path and the earlier
    // outputs stay as they were, and no error message is logged.
    setStraightControls(4, 1.0);
    EXPECT_THROW(run(), std::length_error);
    EXPECT_EQ(node.cachedPath.controlPoints, path);
    EXPECT_EQ(translates(), written);
    EXPECT_TRUE(errors().empty());
}
