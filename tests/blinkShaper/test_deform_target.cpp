// The deform stages' view of the record: its own points, weights and matrix, and the
// matrix's inverse that the target takes itself.
#include <gtest/gtest.h>

#include "nodes/blinkShaper/mesh/DeformTarget.h"

namespace {

TEST(DeformTarget, TakesTheRecordAndInvertsItsMatrix) {
    struct Case {
        const char* name;
        Imath::M44d matrix;
        Imath::M44d inverse;
    };
    Imath::M44d moved;
    moved.setTranslation(Imath::V3d(1.0, -2.0, 3.0));
    moved.scale(Imath::V3d(2.0, 2.0, 2.0));
    Imath::M44d flat;
    flat.scale(Imath::V3d(1.0, 0.0, 1.0));
    const Case cases[] = {
        {"identity", Imath::M44d(), Imath::M44d()},
        {"moved and scaled", moved, moved.inverse()},
        {"singular: the identity", flat, Imath::M44d()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeformAttributes record;
        record.points = {Imath::V3d(1.0, 2.0, 3.0), Imath::V3d(4.0, 5.0, 6.0)};
        record.matrix = c.matrix;
        float weights[] = {0.25f, 0.5f};
        record.weights = weights;
        const std::vector<Imath::V3d> basePoints{Imath::V3d(7.0, 8.0, 9.0)};

        blinkShaper::DeformTarget target(record, basePoints);
        EXPECT_EQ(&target.basePoints, &basePoints);
        EXPECT_EQ(&target.points, &record.points);
        EXPECT_EQ(&target.matrix, &record.matrix);
        EXPECT_EQ(target.weight(1), 0.5f);
        EXPECT_EQ(target.inverseMatrix, c.inverse);
        EXPECT_EQ(target.worldPoint(1), Imath::V3d(4.0, 5.0, 6.0) * c.matrix);
        target.write(0, Imath::V3d(1.0, 1.0, 1.0));
        EXPECT_EQ(record.points[0], Imath::V3d(1.0, 1.0, 1.0) * c.inverse);
    }
}

TEST(DeformTarget, NoWeightsCountAsOne) {
    DeformAttributes record;
    record.points.resize(3);
    const std::vector<Imath::V3d> basePoints(3);
    const blinkShaper::DeformTarget target(record, basePoints);
    EXPECT_EQ(target.weight(2), 1.0f);
}

}  // namespace
