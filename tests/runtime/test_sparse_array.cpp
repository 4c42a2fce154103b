/*
 * Tests denseFromSparse, which starts from an array of the given size filled with a default value
 * and writes index-value pairs over it. The pairs are applied only when the two counts match, and
 * only the first size pairs are used. Indices outside the array are skipped.
 */
#include <gtest/gtest.h>

#include "runtime/SparseArray.h"

TEST(SparseArray, DenseArrayFromLogicalIndices) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> indices;
        std::vector<double> values;
        std::size_t size;
        std::vector<double> expected;
    };
    // In the skipped-pair case, index 9 is dropped but still uses up one of the two pairs. Only
    // (0, 0.2) lands, which gives {0.2, 1}.
    const Case cases[] = {
        {"applied at their positions", {1, 3}, {0.25, 0.5}, 4, {1, 0.25, 1, 0.5}},
        {"counts differ: ignored", {1, 3}, {0.25}, 4, {1, 1, 1, 1}},
        {"dense array without indices: ignored", {}, {0.5, 0.5}, 2, {1, 1}},
        {"both empty", {}, {}, 3, {1, 1, 1}},
        {"only the first n pairs", {0, 1, 1}, {0.1, 0.2, 0.3}, 2, {0.1, 0.2}},
        {"later pair wins", {2, 2}, {0.4, 0.7}, 3, {1, 1, 0.7}},
        {"index past the end skipped", {0, 7}, {0.1, 0.2}, 3, {0.1, 1, 1}},
        {"negative index skipped", {-1, 1}, {0.1, 0.2}, 3, {1, 0.2, 1}},
        {"skipped pair still counts among the first n", {9, 0, 1}, {0.1, 0.2, 0.3}, 2, {0.2, 1}},
        {"empty dense array", {0}, {0.5}, 0, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(denseFromSparse(c.indices, c.values, c.size, 1.0), c.expected) << c.name;
}

TEST(SparseArray, KeepsValuesExactlyInTheirOwnPrecision) {
    const std::vector<float> values{0.3f};
    // Runs the float instantiation, so the value is compared as a float.
    EXPECT_EQ(denseFromSparse<float>({0}, values, 1, 1.0f)[0], 0.3f);
}
