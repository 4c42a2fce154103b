/*
 * Runs the greeting kernel in each copy the processor supports and checks what it writes to
 * standard output, both plain and under lane masks. It also checks that the zero entry prints
 * nothing, that each copy has its lane count, and that every entry's address sits in both the
 * copy's own table and the dispatcher's table.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "tests/kernels/KernelCopies.h"
#include "tests/kernels/StdoutCapture.h"

TEST(GreetKernel, GreetingIsOneFixedLine) {
    const std::string greeting = kernels::kGreetingText;
    EXPECT_FALSE(greeting.empty());
    // No line break and no '%', which the print kernel treats as an argument slot.
    EXPECT_EQ(greeting.find_first_of("\r\n%"), std::string::npos);
}

TEST(GreetKernel, EveryCopyPrintsTheGreetingWithoutLineBreak) {
    for (const auto& copy : kernelCopies()) {
        // Copies the processor cannot run are skipped, never called.
        if (!copy.supported) continue;
        StdoutCapture out;
        copy.greet();
        EXPECT_EQ(out.text(), kernels::kGreetingText) << copy.name;
    }
}

TEST(GreetKernel, MaskedGreetingIsTheSameWhateverTheMask) {
    struct Case {
        const char* name;
        std::int32_t laneMask[8];
    };
    // Lane masks may use the sign bit or the whole word, and the greeting must depend on neither,
    // nor on which lanes are on. The last case sets lanes 3 and 7, the last lane of the 4-lane and
    // of the 8-lane copies.
    const Case cases[] = {
        {"all on", {-1, -1, -1, -1, -1, -1, -1, -1}},
        {"all off", {0, 0, 0, 0, 0, 0, 0, 0}},
        {"sign bit alone", {INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN}},
        {"every bit but the sign", {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX}},
        {"alternating", {-1, 0, -1, 0, -1, 0, -1, 0}},
        {"last lane only", {0, 0, 0, -1, 0, 0, 0, -1}},
    };
    for (const auto& copy : kernelCopies()) {
        if (!copy.supported) continue;
        for (const auto& c : cases) {
            StdoutCapture out;
            copy.greetMasked(c.laneMask);
            EXPECT_EQ(out.text(), kernels::kGreetingText) << copy.name << ", " << c.name;
        }
    }
}

TEST(GreetKernel, ZeroEntryReturnsZero) {
    for (const auto& copy : kernelCopies()) {
        if (!copy.supported) continue;
        StdoutCapture out;
        EXPECT_EQ(copy.zeroEntry(), 0) << copy.name;
        EXPECT_EQ(out.text(), "") << copy.name;
    }
}

TEST(GreetKernel, LaneCounts) {
    // Values follow the order of kernelCopies(): sse2, sse4, avx. allLanesOn has one bit per lane,
    // so 8 lanes give 0xff. Unsupported copies are checked too, since nothing is run.
    const int expected[] = {4, 4, 8};
    for (std::size_t k = 0; k < kernelCopies().size(); ++k) {
        const auto& copy = kernelCopies()[k];
        EXPECT_EQ(copy.laneCount, expected[k]) << copy.name;
        EXPECT_EQ(copy.allLanesOn, (std::uint64_t{1} << expected[k]) - 1) << copy.name;
    }
}

// Entry `name` of copy `ns`, in the copy's own table and in the dispatcher's table.
#define GX_EXPECT_COPY_ENTRY(ns, name)                                       \
    EXPECT_EQ(chain::ns::kEntries.name, &chain::ns::name) << #ns "::" #name; \
    EXPECT_EQ(chain::kGreetCopies.ns.name, &chain::ns::name) << #ns "::" #name;

// Expanded from the entry list, so a new entry is checked in every copy as well.
TEST(GreetKernel, TablesHoldEachCopyInItsPlace) {
    namespace chain = kernels::splineChain;
// Besides sitting in both tables, each entry must have three distinct addresses, so the copies are
// separate functions.
#define GX_GREET_KERNEL_ENTRY(name, result, parameters)         \
    GX_EXPECT_COPY_ENTRY(sse2, name)                            \
    GX_EXPECT_COPY_ENTRY(sse4, name)                            \
    GX_EXPECT_COPY_ENTRY(avx, name)                             \
    EXPECT_NE(&chain::sse2::name, &chain::sse4::name) << #name; \
    EXPECT_NE(&chain::sse4::name, &chain::avx::name) << #name;  \
    EXPECT_NE(&chain::sse2::name, &chain::avx::name) << #name;
#include "kernels/splineChain/GreetKernelEntries.def"
}

#undef GX_EXPECT_COPY_ENTRY
