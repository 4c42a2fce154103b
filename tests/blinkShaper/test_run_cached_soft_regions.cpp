// Caches that a failed run leaves behind must never be read outside the base points
// that the same failed run rebuilt: a run that fails after the base points and before
// the soft-region records leaves records built against the earlier base points.
#include <gtest/gtest.h>

#include "tests/blinkShaper/test_run_scene.h"

namespace {

using runScene::put;

struct Case {
    const char* name;
    std::vector<std::int32_t> softRegion;  // built against 10 base points
    std::size_t shrunkPointCount;          // the base points of the failed run
    GxStatus status;                       // of the next run, with caching on
    std::vector<std::string> errors;       // that run's messages
};

const Case kCases[] = {
    {"a group vertex beyond the new base points",
     {0, 1, 1, 9},
     3,
     kFailure,
     {"blinkShaper1: ASSERT error (./blinkShaper__eyes__run:161): [softRegion] contains vertex 9, and there "
      "should be 0 to 2 (basePoints)"}},
    {"an anchor beyond the new base points",
     {0, 7, 1, 1},
     5,
     kFailure,
     {"blinkShaper1: ASSERT error (./blinkShaper__eyes__run:161): [softRegion] contains vertex 7, and there "
      "should be 0 to 4 (basePoints)"}},
    {"every index still inside: the records of the earlier build apply", {0, 1, 1, 2}, 3, kSuccess, {}},
};

class CachedSoftRegions : public runScene::RunSceneTest, public ::testing::WithParamInterface<Case> {};

TEST_P(CachedSoftRegions, StaleSoftRegionsAreCheckedAgainstTheRebuiltBasePoints) {
    const Case& row = GetParam();
    std::vector<Imath::V3d> points;
    for (int i = 0; i < 10; ++i) points.emplace_back(i, 0.5 * i, 1.0);
    // 1: caching on, a complete run builds the soft-region records against 10 points.
    record.points = points;
    std::dynamic_pointer_cast<GxInt>(values[blinkShaper::key::kSoftRegion])->values = row.softRegion;
    ASSERT_EQ(run(), kSuccess) << row.name;
    // 2: caching off, the base points shrink, and the layout of an eye fails.
    std::dynamic_pointer_cast<GxBoolean>(values["CACHE_ATTRIBUTES"])->value = false;
    record.points.resize(row.shrunkPointCount);
    put<GxBoolean>(eyes().emplace_back(), blinkShaper::key::kEyeEnvelope)->value = true;
    ASSERT_EQ(run(), kFailure) << row.name;
    // 3: caching on again with the full record: the gate stays closed. Anchor A (vertex 0
    // in every row) is off its rest position, so records that were applied would move
    // their group away from where it is passed.
    std::dynamic_pointer_cast<GxBoolean>(values["CACHE_ATTRIBUTES"])->value = true;
    eyes().clear();
    std::vector<Imath::V3d> passed = points;
    passed[0] += Imath::V3d(0.0, 0.0, 2.0);
    record.points = passed;
    record.enabled = true;
    gxplatform::clearMessageLog();
    EXPECT_EQ(run(), row.status) << row.name;
    EXPECT_EQ(errors(), row.errors) << row.name;
    if (row.status == kFailure) {
        EXPECT_EQ(record.points, passed) << row.name;
    } else {
        EXPECT_NE(record.points, passed) << row.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, CachedSoftRegions, ::testing::ValuesIn(kCases));

}  // namespace
