// Drives run with random, hostile inputs: every call must end with status 0, or status 1
// after exactly one message, or the length error of a negative count; never a crash or
// an out-of-bounds access (the sanitizer build checks the latter).
#include <limits>
#include <random>
#include <stdexcept>

#include "tests/splineChain/ChainScene.h"

namespace {

class RunFuzz : public ChainScene {
protected:
    double anyDouble() {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        static const double specials[] = {0.0, 1.0, -1.0, 0.5, 1e-6, -1e-6, 1e300, -1e300, nan, inf, -inf};
        // One draw in three takes a special value (zero, tiny, huge, NaN or infinite); the rest
        // are uniform in [-20, 20].
        if (pick(3) == 0) return specials[pick(std::size(specials))];
        return std::uniform_real_distribution<double>(-20.0, 20.0)(random);
    }

    // Inclusive bounds: the result lies in 0 to count - 1.
    std::size_t pick(std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); }

    std::int32_t anyIndex() {
        static const std::int32_t specials[] = {
            0, 1, 2, -1, 1000000, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
        // Half the indices are specials, including negatives, a large value and the int32
        // extremes; the rest fall in 0 to 11.
        return pick(2) == 0 ? specials[pick(std::size(specials))] : static_cast<std::int32_t>(pick(12));
    }

    Imath::M44d anyMatrix() {
        Imath::M44d m;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c) m[r][c] = pick(4) == 0 ? anyDouble() : (r == c ? 1.0 : 0.0) + 0.3 * anyDouble();
        return m;
    }

    template <class T, class Make>
    void fillSparse(T& value, Make make) {
        const std::size_t count = pick(8);
        value.indices.clear();
        value.values.clear();
        for (std::size_t i = 0; i < count; ++i) value.indices.push_back(anyIndex());
        // One time in five the value count is drawn on its own, so the indices and values can
        // differ in length.
        const std::size_t valueCount = pick(5) == 0 ? pick(8) : count;
        for (std::size_t i = 0; i < valueCount; ++i) value.values.push_back(make());
    }

    void randomise() {
        for (const char* key : {"baseLength", "tangentScale", "tipRotation", "stretch", "move", "reverse", "squash",
                                "waveAmplitude", "waveFrequency", "waveOffset"})
            value<GxDouble>(std::string("splineChain__") + key)->value = anyDouble();
        // Zero to nine controls, which includes the counts of zero and one.
        const int controls = static_cast<int>(pick(10));
        setStraightControls(controls, 1.0);
        for (auto& m : value<GxMatrix>("splineChain__controlMatrices")->values) m = anyMatrix();
        value<GxMatrix>("splineChain__parentInverseMatrix")->value = pick(3) == 0 ? anyMatrix() : Imath::M44d();
        fillSparse(*value<GxDouble>("splineChain__autoTangents"), [this] { return anyDouble(); });
        fillSparse(*value<GxFloat>("splineChain__pins"), [this] { return static_cast<float>(anyDouble()); });
        value<GxInt>("splineChain__numControls")->value =
            pick(4) == 0 ? static_cast<std::int32_t>(pick(80)) - 5 : controls;
        // Drawn from -5 to 114, so negative counts come up regularly.
        value<GxInt>("splineChain__numTransform")->value = static_cast<std::int32_t>(pick(120)) - 5;
        value<GxFloat>("ENVELOPE")->value = pick(8) == 0 ? 0.0f : 1.0f;
        // One iteration in six also breaks a single value entry.
        if (pick(6) == 0) breakOneEntry();
    }

    // Removes an entry, empties its pointer or gives it another class.
    void breakOneEntry() {
        // Chooses any entry in the value map uniformly, host flags included.
        auto it = std::next(values.begin(), static_cast<std::ptrdiff_t>(pick(values.size())));
        switch (pick(3)) {
            case 0:
                values.erase(it);
                break;
            case 1:
                it->second = nullptr;
                break;
            default:
                it->second = std::make_shared<GxString>("wrong");
                break;
        }
    }

    // A fixed seed makes every iteration, and so every failure, reproducible.
    std::mt19937_64 random{20261214};
};

}  // namespace

TEST_F(RunFuzz, HostileInputsEndCleanly) {
    for (int iteration = 0; iteration < 3000; ++iteration) {
        SetUp();
        randomise();
        // Worked out before run. The entry may have been erased or emptied, so presence and a
        // non-null pointer are checked first.
        const auto negativeCount = values.count("splineChain__numTransform") &&
                                   value<GxInt>("splineChain__numTransform") &&
                                   value<GxInt>("splineChain__numTransform")->value < 0;
        GxStatus status = kSuccess;
        bool lengthError = false;
        try {
            status = run();
        } catch (const std::length_error&) {
            lengthError = true;
        }
        SCOPED_TRACE(iteration);
        const auto errorCount = errors().size();
        // A length error must come from a negative count with no message logged and the fixture's
        // starting state left in place. A failure must log exactly one error, and a success none.
        if (lengthError) {
            EXPECT_TRUE(negativeCount);
            EXPECT_EQ(errorCount, 0u);
            EXPECT_TRUE(node.firstRun);
            EXPECT_TRUE(node.cachedPath.controlPoints.empty());
        } else if (status == kFailure) {
            EXPECT_EQ(errorCount, 1u);
        } else {
            ASSERT_EQ(status, kSuccess);
            EXPECT_EQ(errorCount, 0u);
        }
        // Stops at the first failing iteration; SCOPED_TRACE names that iteration in the messages.
        if (HasFailure()) break;
    }
}
