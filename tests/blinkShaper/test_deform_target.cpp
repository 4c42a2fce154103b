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
        Imath::V3d world;    // of the record's point (4, 5, 6)
        Imath::V3d written;  // into the record for the world point (1, 1, 1)
    };
    // p -> 2 p + (1, -2, 3), undone by q -> q / 2 + (-0.5, 1, -1.5).
    const Imath::M44d moved(2.0, 0.0, 0.0, 0.0,  //
                            0.0, 2.0, 0.0, 0.0,  //
                            0.0, 0.0, 2.0, 0.0,  //
                            1.0, -2.0, 3.0, 1.0);
    const Imath::M44d movedBack(0.5, 0.0, 0.0, 0.0,  //
                                0.0, 0.5, 0.0, 0.0,  //
                                0.0, 0.0, 0.5, 0.0,  //
                                -0.5, 1.0, -1.5, 1.0);
    // Zeroing the y scale makes the matrix singular, and the target then takes the identity as its
    // inverse. So worldPoint drops y to 0, while write stores the world point unchanged.
    Imath::M44d flat;
    flat[1][1] = 0.0;
    const Case cases[] = {
        {"identity", Imath::M44d(), Imath::M44d(), {4.0, 5.0, 6.0}, {1.0, 1.0, 1.0}},
        {"moved and scaled", moved, movedBack, {9.0, 8.0, 15.0}, {0.0, 1.5, -1.0}},
        {"singular: the identity", flat, Imath::M44d(), {4.0, 0.0, 6.0}, {1.0, 1.0, 1.0}},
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
        // The addresses are equal: the target refers to the record's own points and matrix and to
        // the caller's base points, so write changes the record itself.
        EXPECT_EQ(&target.basePoints, &basePoints);
        EXPECT_EQ(&target.points, &record.points);
        EXPECT_EQ(&target.matrix, &record.matrix);
        EXPECT_EQ(target.weight(1), 0.5f);
        EXPECT_EQ(target.inverseMatrix, c.inverse);
        // worldPoint multiplies the record point by the matrix; in the moved case, 2 (4, 5, 6) +
        // (1, -2, 3) = (9, 8, 15). write maps back through the inverse, (1, 1, 1) / 2 + (-0.5, 1,
        // -1.5) = (0, 1.5, -1), and changes only point 0.
        EXPECT_EQ(target.worldPoint(1), c.world);
        target.write(0, Imath::V3d(1.0, 1.0, 1.0));
        EXPECT_EQ(record.points[0], c.written);
        EXPECT_EQ(record.points[1], Imath::V3d(4.0, 5.0, 6.0));
    }
}

TEST(DeformTarget, NoWeightsCountAsOne) {
    DeformAttributes record;
    record.points.resize(3);
    const std::vector<Imath::V3d> basePoints(3);
    const blinkShaper::DeformTarget target(record, basePoints);
    // The record's weights are left unset, and the target reports weight 1 instead of reading
    // them.
    EXPECT_EQ(target.weight(2), 1.0f);
}

}  // namespace
