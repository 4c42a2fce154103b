// The cached records: their defaults, and rigs that keep pointing into themselves
// through every copy and move.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "nodes/blinkShaper/records/EyeRig.h"
#include "nodes/blinkShaper/records/SoftRegionRecord.h"
#include "tests/blinkShaper/RigFixture.h"

using blinkShaper::ContourPoint;
using blinkShaper::EyelidColumn;
using blinkShaper::EyeRig;
using blinkShaper::LidBlock;

namespace {

void expectDefaultContourPoint(const ContourPoint& p) {
    EXPECT_EQ(p.innerVertex, -1);
    EXPECT_EQ(p.outerVertex, -1);
    EXPECT_TRUE(p.betweenVertices.empty());
    EXPECT_TRUE(p.centerVertices.empty());
    const Imath::V2f zero(0.0f, 0.0f);
    // The nine UV fields are gathered into one braced list so that a single loop checks them all,
    // and a UV field left out of this list goes unchecked.
    for (const Imath::V2f& uv : {p.closeUV, p.openUV, p.openBaseUV, p.overOpenUV, p.closeOuterUV, p.openOuterUV,
                                 p.overOpenOuterUV, p.currentUV, p.currentOuterUV})
        EXPECT_EQ(uv, zero);
    for (float distance :
         {p.closeDistance, p.openDistance, p.openBaseDistance, p.overOpenDistance, p.closeOuterDistance,
          p.openOuterDistance, p.overOpenOuterDistance, p.currentDistance, p.currentOuterDistance})
        EXPECT_EQ(distance, 0.0f);
    // drive is the one scalar in the record that starts at 1 rather than 0, so it is checked apart
    // from the distances.
    EXPECT_EQ(p.drive, 1.0f);
}

void expectDefaultBlock(const LidBlock& block) {
    EXPECT_EQ(block.mountSize, 0.0f);
    EXPECT_EQ(block.overOpenDrive, 0.0f);
    EXPECT_EQ(block.overDirection, Imath::V2f(0.0f, 0.0f));
    EXPECT_TRUE(block.isUpper);
}

// Every reference of `rig` points into `rig`, each column at its own row's block.
void expectPointsIntoItself(const EyeRig& rig) {
    // This holds for a default rig as well as a built one: the two row pointers are already set,
    // upper row first, then lower.
    ASSERT_EQ(rig.columnLists.size(), 2u);
    EXPECT_EQ(rig.columnLists[0], &rig.upperColumns);
    EXPECT_EQ(rig.columnLists[1], &rig.lowerColumns);
    // Each column's lid must hold the address of the block in this same rig, so a copy that kept
    // the source's addresses fails here.
    for (const auto& column : rig.upperColumns) EXPECT_EQ(column.lid, &rig.upperLid);
    for (const auto& column : rig.lowerColumns) EXPECT_EQ(column.lid, &rig.lowerLid);
}

// The values that rigFixture::builtRig(columns, mark) wrote.
void expectBuiltValues(const EyeRig& rig, int columns, float mark) {
    // Each value is a different multiple of mark, so two rigs built with different marks never
    // match by chance. With mark 3, centerEye is (3, 6, 9) and startLine is 0.75.
    EXPECT_EQ(rig.centerEye, Imath::V3d(mark, 2.0 * mark, 3.0 * mark));
    EXPECT_EQ(rig.columnCount, columns);
    EXPECT_EQ(rig.startLine, 0.25f * mark);
    EXPECT_EQ(rig.upperLid.mountSize, mark);
    EXPECT_EQ(rig.lowerLid.mountSize, 2.0f * mark);
    EXPECT_FALSE(rig.lowerLid.isUpper);
    ASSERT_EQ(rig.upperColumns.size(), static_cast<std::size_t>(columns));
    ASSERT_EQ(rig.lowerColumns.size(), static_cast<std::size_t>(columns));
    ASSERT_EQ(rig.corners.size(), 2u);
    // Vertex numbers are offset by the column index, so a column moved to the wrong slot or taken
    // from another rig fails. For k = 2 the upper column holds {102, 202} and the lower one {302}.
    for (int k = 0; k < columns; ++k) {
        EXPECT_EQ(rig.upperColumns[k].betweenVertices, (std::vector<int>{100 + k, 200 + k}));
        EXPECT_EQ(rig.lowerColumns[k].centerVertices, (std::vector<int>{300 + k}));
        EXPECT_EQ(rig.upperColumns[k].openUV, Imath::V2f(mark, static_cast<float>(k)));
    }
}

// Every field of a rig, bound in declaration order, set to a value other than its
// default. A field added to EyeRigFields, or one declared in EyeRig itself beside the
// copied fields, stops these bindings from compiling until it is named and checked here.
void markEveryField(EyeRig& rig) {
    // The bindings are references, so every write lands in rig itself. The lid and row addresses
    // are taken from rig directly, and these name the same objects as the bindings.
    auto& [centerEye, columnCount, startLine, overDirectionOffset, upperColumns, lowerColumns, corners, upperLid,
           lowerLid, columnLists, keysComputed] = rig;
    centerEye = Imath::V3d(4.0, 5.0, 6.0);
    columnCount = 2;
    startLine = -0.5f;
    overDirectionOffset = 0.75f;
    upperColumns.resize(2);
    for (EyelidColumn& column : upperColumns) column.lid = &rig.upperLid;
    upperColumns[1].closeGap = 3.0f;
    lowerColumns.resize(2);
    for (EyelidColumn& column : lowerColumns) column.lid = &rig.lowerLid;
    lowerColumns[0].innerVertex = 9;
    corners.resize(2);
    corners[1].outerVertex = 8;
    upperLid.mountSize = 1.5f;
    upperLid.overOpenDrive = 2.5f;
    upperLid.overDirection = Imath::V2f(0.6f, 0.8f);
    lowerLid.isUpper = false;
    columnLists = {&rig.lowerColumns, &rig.upperColumns};  // lower row first: the order is carried too
    keysComputed = true;
}

// Every expected value below differs from the defaults checked in DefaultsOfEveryRecord, so a
// field that a copy or move leaves at its default fails here.
void expectEveryFieldMarked(const EyeRig& rig) {
    const auto& [centerEye, columnCount, startLine, overDirectionOffset, upperColumns, lowerColumns, corners, upperLid,
                 lowerLid, columnLists, keysComputed] = rig;
    EXPECT_EQ(centerEye, Imath::V3d(4.0, 5.0, 6.0));
    EXPECT_EQ(columnCount, 2);
    EXPECT_EQ(startLine, -0.5f);
    EXPECT_EQ(overDirectionOffset, 0.75f);
    ASSERT_EQ(upperColumns.size(), 2u);
    EXPECT_EQ(upperColumns[1].closeGap, 3.0f);
    // The addresses are compared against the rig that was passed in, so a made rig must point at
    // its own blocks and not at the source's.
    for (const EyelidColumn& column : upperColumns) EXPECT_EQ(column.lid, &rig.upperLid);
    ASSERT_EQ(lowerColumns.size(), 2u);
    EXPECT_EQ(lowerColumns[0].innerVertex, 9);
    for (const EyelidColumn& column : lowerColumns) EXPECT_EQ(column.lid, &rig.lowerLid);
    ASSERT_EQ(corners.size(), 2u);
    EXPECT_EQ(corners[1].outerVertex, 8);
    EXPECT_EQ(upperLid.mountSize, 1.5f);
    EXPECT_EQ(upperLid.overOpenDrive, 2.5f);
    EXPECT_EQ(upperLid.overDirection, Imath::V2f(0.6f, 0.8f));
    EXPECT_TRUE(upperLid.isUpper);
    EXPECT_FALSE(lowerLid.isUpper);
    ASSERT_EQ(columnLists.size(), 2u);
    // The reversed order set by markEveryField is what is checked here. A copy that rebuilt the
    // list as {upper, lower} would fail, even though it would pass expectPointsIntoItself.
    EXPECT_EQ(columnLists[0], &rig.lowerColumns);
    EXPECT_EQ(columnLists[1], &rig.upperColumns);
    EXPECT_TRUE(keysComputed);
}

// Each way of making one rig from another.
struct RigMaking {
    // Shown through SCOPED_TRACE, so a failure names the way the rig was made.
    const char* name;
    // Returns a raw heap pointer, and each caller puts it straight into a unique_ptr.
    std::function<EyeRig*(EyeRig& source)> make;  // a new rig from `source`, on the heap
    // True for the two copies. For the two moves the tests instead expect the source's vectors to
    // be empty.
    bool sourceKeepsItsData;
};

// Both assignment targets are built with a column count of 2 or 6 and a mark of 7, none of which
// match the sources used below. Any value left over from the target therefore fails
// expectBuiltValues.
const RigMaking kRigMakings[] = {
    {"copy construction", [](EyeRig& s) { return new EyeRig(s); }, true},
    {"move construction", [](EyeRig& s) { return new EyeRig(std::move(s)); }, false},
    {"copy assignment over a built rig",
     [](EyeRig& s) {
         auto* target = new EyeRig(rigFixture::builtRig(2, 7.0f));
         *target = s;
         return target;
     },
     true},
    {"move assignment over a built rig",
     [](EyeRig& s) {
         auto* target = new EyeRig(rigFixture::builtRig(6, 7.0f));
         *target = std::move(s);
         return target;
     },
     false},
};

}  // namespace

// Covers ContourPoint, EyelidColumn, EyeRig and SoftRegionRecord, each built with no arguments.
TEST(CachedRecords, DefaultsOfEveryRecord) {
    expectDefaultContourPoint(ContourPoint());
    const EyelidColumn column{};
    expectDefaultContourPoint(column);
    EXPECT_EQ(column.outerParam, 1.0f);
    EXPECT_EQ(column.closeToOpenUV, Imath::V2f(0.0f, 0.0f));
    EXPECT_EQ(column.openToOverOpenUV, Imath::V2f(0.0f, 0.0f));
    EXPECT_EQ(column.closeGap, 0.0f);
    EXPECT_EQ(column.openGap, 0.0f);
    EXPECT_EQ(column.pathParam, 0.0f);
    // A column built on its own has no block; it is a rig's columns that are pointed at a block.
    EXPECT_EQ(column.lid, nullptr);

    const EyeRig rig{};
    EXPECT_EQ(rig.centerEye, Imath::V3d(0.0, 0.0, 0.0));
    EXPECT_EQ(rig.columnCount, 0);
    EXPECT_EQ(rig.startLine, 0.0f);
    EXPECT_EQ(rig.overDirectionOffset, 0.0f);
    EXPECT_TRUE(rig.upperColumns.empty());
    EXPECT_TRUE(rig.lowerColumns.empty());
    EXPECT_TRUE(rig.corners.empty());
    expectDefaultBlock(rig.upperLid);
    expectDefaultBlock(rig.lowerLid);
    // Even an empty rig must hold its two row pointers, each aimed at its own row.
    expectPointsIntoItself(rig);

    const blinkShaper::SoftRegionRecord region{};
    EXPECT_EQ(region.anchorA, -1);
    EXPECT_EQ(region.anchorB, -1);
    EXPECT_TRUE(region.group.empty());
    EXPECT_EQ(region.restDirection, Imath::V3d(0.0, 0.0, 0.0));
    EXPECT_EQ(region.restLength, 0.0f);
    // Imath::M44d() is the identity matrix, so both pivot matrices start as the identity rather
    // than zero.
    EXPECT_EQ(region.pivotMatrix, Imath::M44d());
    EXPECT_EQ(region.pivotInverse, Imath::M44d());
}

// A column copy shares no vertex group with its source and keeps the same block.
TEST(CachedRecords, ColumnCopyKeepsItsLidAndOwnsItsGroups) {
    LidBlock block;
    EyelidColumn source;
    source.betweenVertices = {1, 2};
    source.lid = &block;
    // The column is copied field by field: its vector becomes its own copy, and its lid pointer is
    // kept as it was.
    EyelidColumn copy = source;
    copy.betweenVertices.push_back(3);
    EXPECT_EQ(source.betweenVertices, (std::vector<int>{1, 2}));
    EXPECT_EQ(copy.lid, &block);
}

TEST(EyeRigCopies, EveryCopyAndMovePointsIntoTheNewRig) {
    // A new source is built in each round, so a move in one round cannot affect the next round.
    for (const RigMaking& c : kRigMakings) {
        SCOPED_TRACE(c.name);
        EyeRig source = rigFixture::builtRig(4, 3.0f);
        // The unique_ptr deletes the made rig at the end of each round.
        std::unique_ptr<EyeRig> made(c.make(source));
        expectPointsIntoItself(*made);
        expectBuiltValues(*made, 4, 3.0f);
        if (c.sourceKeepsItsData) {
            expectPointsIntoItself(source);
            expectBuiltValues(source, 4, 3.0f);
        } else {
            // After a move the source must hold no columns, corners or row pointers, so nothing in
            // it can still refer to the moved data.
            EXPECT_TRUE(source.upperColumns.empty());
            EXPECT_TRUE(source.lowerColumns.empty());
            EXPECT_TRUE(source.corners.empty());
            EXPECT_TRUE(source.columnLists.empty());
        }
        // Whatever the source still holds does not point into the new rig.
        for (const auto* row : source.columnLists) {
            EXPECT_NE(row, &made->upperColumns);
            EXPECT_NE(row, &made->lowerColumns);
        }
        for (const auto& column : source.upperColumns) EXPECT_NE(column.lid, &made->upperLid);
        for (const auto& column : source.lowerColumns) EXPECT_NE(column.lid, &made->lowerLid);
    }
}

// Assigns through a reference, so copy assignment and then move assignment each get the same
// object as source and target. The rig must keep its values and its own addresses both times.
TEST(EyeRigCopies, SelfAssignmentChangesNothing) {
    EyeRig rig = rigFixture::builtRig(3, 2.0f);
    EyeRig& alias = rig;
    rig = alias;
    expectPointsIntoItself(rig);
    expectBuiltValues(rig, 3, 2.0f);
    rig = std::move(alias);
    expectPointsIntoItself(rig);
    expectBuiltValues(rig, 3, 2.0f);
}

// Growing, copying, inserting into and erasing from a vector of rigs relocates them;
// each must still point into itself and keep its own values.
TEST(EyeRigCopies, RigsInAGrowingVectorKeepPointingIntoThemselves) {
    std::vector<EyeRig> rigs;
    // Nine push_backs with no reserve make the vector reallocate and move its rigs several times.
    // Rig i has i columns and mark i.
    for (int i = 1; i <= 9; ++i) rigs.push_back(rigFixture::builtRig(i, static_cast<float>(i)));
    // Inserting at the front shifts every rig up one slot; the new rig has 2 columns and mark 20.
    rigs.insert(rigs.begin(), rigFixture::builtRig(2, 20.0f));
    // After the insert the marks run 20, 1, 2, 3, ..., so erasing slot 3 removes the rig with mark
    // 3, and the rigs behind it move down.
    rigs.erase(rigs.begin() + 3);
    rigs.resize(rigs.size() + 3);  // value-initialised rigs at the end
    // Copying the vector copy-constructs every rig into new storage, so the copy is checked as
    // well as the vector it came from.
    const std::vector<EyeRig> copied = rigs;

    // The marks expected in vector order after the insert and the erase; the three default rigs
    // follow them.
    const std::vector<float> marks = {20, 1, 2, 4, 5, 6, 7, 8, 9};
    // The cast gives both list elements the same pointer type, so the braced list deduces a single
    // element type.
    for (const std::vector<EyeRig>* store : {static_cast<const std::vector<EyeRig>*>(&rigs), &copied}) {
        ASSERT_EQ(store->size(), marks.size() + 3);
        for (std::size_t i = 0; i < store->size(); ++i) {
            SCOPED_TRACE("rig " + std::to_string(i));
            expectPointsIntoItself((*store)[i]);
            if (i < marks.size()) {
                // A rig from the loop has as many columns as its mark. Only the front rig has 2
                // columns with mark 20.
                const int columns = i == 0 ? 2 : static_cast<int>(marks[i]);
                expectBuiltValues((*store)[i], columns, marks[i]);
            } else {
                // The rigs added by resize are defaults and have no columns.
                EXPECT_TRUE((*store)[i].upperColumns.empty());
            }
        }
    }
}

// The fields are copied as the compiler copies them: none is left behind by any copy or
// move, whatever its place in the rig.
TEST(EyeRigCopies, EveryFieldIsCarriedByEveryCopyAndMove) {
    for (const RigMaking& making : kRigMakings) {
        SCOPED_TRACE(making.name);
        EyeRig source;
        markEveryField(source);
        // The marks are checked on the source first, so a failure on the made rig comes from the
        // copy or move and not from the marking.
        expectEveryFieldMarked(source);
        std::unique_ptr<EyeRig> made(making.make(source));
        // The source is not checked again here, because the two moves leave it empty.
        expectEveryFieldMarked(*made);
    }
}

// References to anything but the rig's own rows and blocks are copied as they are: a
// null lid, a lid and a row held outside the rig.
TEST(EyeRigCopies, ReferencesOutsideTheRigStay) {
    // Declared outside the loop, so these addresses stay the same in every round and outlive each
    // made rig.
    LidBlock elsewhere;
    blinkShaper::ColumnRow outsideRow;
    for (const RigMaking& making : kRigMakings) {
        SCOPED_TRACE(making.name);
        EyeRig source = rigFixture::builtRig(3, 1.0f);
        // A null lid must stay null, not be pointed at the new rig's block.
        source.upperColumns[0].lid = nullptr;
        source.lowerColumns[2].lid = &elsewhere;
        // A third row pointer, aimed outside the rig, follows the rig's own two rows.
        source.columnLists.push_back(&outsideRow);
        std::unique_ptr<EyeRig> made(making.make(source));
        EXPECT_EQ(made->upperColumns[0].lid, nullptr);
        // A column next to one that was changed still gets the new rig's own block.
        EXPECT_EQ(made->upperColumns[1].lid, &made->upperLid);
        EXPECT_EQ(made->lowerColumns[2].lid, &elsewhere);
        // The two own rows are swapped for the made rig's rows in place, and the outside row stays
        // at index 2. Each pointer is mapped by its address; the list is not rebuilt as a fixed
        // pair.
        EXPECT_EQ(made->columnLists,
                  (std::vector<blinkShaper::ColumnRow*>{&made->upperColumns, &made->lowerColumns, &outsideRow}));
    }
}

// Only a rig that the layout pass completed is handed to the later passes, and only one
// with computed keys to the deform pass.
TEST(EyeRigCopies, LaidOutAndDeformableRigs) {
    struct Case {
        const char* name;
        void (*change)(EyeRig&);
        bool laidOut;
    };
    // Each case breaks one thing the test requires of a laid-out rig: a default rig, a column
    // count of 0, a lower row of 2 columns beside a count of 3, or a single corner instead of two.
    const Case cases[] = {
        {"built", [](EyeRig&) {}, true},
        {"fresh", [](EyeRig& rig) { rig = EyeRig(); }, false},
        {"no columns", [](EyeRig& rig) { rig.columnCount = 0; }, false},
        {"a row short", [](EyeRig& rig) { rig.lowerColumns.pop_back(); }, false},
        {"one corner", [](EyeRig& rig) { rig.corners.pop_back(); }, false},
    };
    for (const Case& c : cases) {
        // Both keysComputed values are tried for each case, but only deformableRig is expected to
        // depend on this flag.
        for (const bool keysComputed : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (keysComputed ? ", keys computed" : ""));
            // rigs[0] is a valid rig, so a lookup that ignored its index and took slot 0 would
            // return a non-null rig and fail.
            std::vector<EyeRig> rigs{rigFixture::builtRig(1, 1.0f), rigFixture::builtRig(3, 2.0f)};
            c.change(rigs[1]);
            rigs[1].keysComputed = keysComputed;
            // A const alias, so the const vector forms of both lookups are checked against the
            // same addresses.
            const std::vector<EyeRig>& readOnly = rigs;
            EXPECT_EQ(blinkShaper::laidOutRig(rigs, 1), c.laidOut ? &rigs[1] : nullptr);
            EXPECT_EQ(blinkShaper::laidOutRig(readOnly, 1), c.laidOut ? &rigs[1] : nullptr);
            const EyeRig* deformable = c.laidOut && keysComputed ? &rigs[1] : nullptr;
            EXPECT_EQ(blinkShaper::deformableRig(rigs, 1), deformable);
            EXPECT_EQ(blinkShaper::deformableRig(readOnly, 1), deformable);
            // With two rigs, -1 and 2 are both out of range, and both must give null.
            EXPECT_EQ(blinkShaper::laidOutRig(rigs, -1), nullptr);
            EXPECT_EQ(blinkShaper::laidOutRig(rigs, 2), nullptr);
        }
    }
}
