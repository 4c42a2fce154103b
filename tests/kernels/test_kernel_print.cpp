/*
 * Calls each supported copy's print kernel and compares its captured output. The cases cover '%'
 * slots filled from a type-letter string and an argument array, per-lane values shown under a lane
 * mask, and output cut at the print buffer size.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/kernels/KernelCopies.h"
#include "tests/kernels/StdoutCapture.h"

namespace {

const bool kTrue = true;
const std::int32_t kMinus = -42;
const std::uint32_t kBig = 4000000000u;
const float kHalf = 0.5f;
const double kQuarter = 2.25;
const std::int32_t kLanes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
const float kFloatLanes[8] = {0.5f, 1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f, 7.5f};
const bool kBoolLanes[8] = {true, false, true, false, true, false, true, false};

// Captures standard output for the duration of one print call and returns it.
std::string printed(const KernelCopy& copy, const char* text, const char* types, const void* const* args,
                    std::uint64_t laneMask) {
    StdoutCapture out;
    copy.print(text, types, args, laneMask);
    return out.text();
}

}  // namespace

TEST(KernelPrint, FormatsArgumentsByTypeLetter) {
    struct Case {
        const char* name;
        const char* text;
        const char* types;
        std::array<const void*, 2> args;
        std::uint64_t laneMask;
        const char* expected4;  // 4-lane copies
        const char* expected8;  // 8-lane copy
    };
    // Lowercase letters print one value and ignore the mask; uppercase letters read laneCount
    // values and print '_' for lanes whose mask bit is clear. Mask bit k belongs to lane k: 0xa5
    // sets bits 0, 2, 5 and 7, so the 8-lane copy shows lanes 0, 2, 5 and 7. A 4-lane copy reads
    // only bits 0 to 3 and so shows lanes 0 and 2. A '%' with no letter left stays as text, and an
    // unknown letter prints '?'.
    const Case cases[] = {
        {"plain text", "Hello", "", {}, 0xff, "Hello", "Hello"},
        {"no types at all", "50%", nullptr, {}, 0xff, "50%", "50%"},
        {"% without argument kept", "100%", "", {}, 0xff, "100%", "100%"},
        {"int", "n=%;", "i", {&kMinus}, 0xff, "n=-42;", "n=-42;"},
        {"unsigned", "%", "u", {&kBig}, 0xff, "4000000000", "4000000000"},
        {"bool", "%", "b", {&kTrue}, 0xff, "true", "true"},
        {"float", "%", "f", {&kHalf}, 0xff, "0.5", "0.5"},
        {"double", "%", "d", {&kQuarter}, 0xff, "2.25", "2.25"},
        {"arguments in order", "% and %", "id", {&kMinus, &kQuarter}, 0xff, "-42 and 2.25", "-42 and 2.25"},
        {"surplus % kept", "%,%", "i", {&kMinus}, 0xff, "-42,%", "-42,%"},
        {"surplus argument unread", "x", "i", {&kMinus}, 0xff, "x", "x"},
        {"unknown letter", "<%>", "z", {&kMinus}, 0xff, "<?>", "<?>"},
        {"one value ignores the mask", "%", "i", {&kMinus}, 0, "-42", "-42"},
        {"per lane, all on", "%", "I", {kLanes}, 0xff, "[1,2,3,4]", "[1,2,3,4,5,6,7,8]"},
        {"per lane, masked", "%", "I", {kLanes}, 0xa5, "[1,_,3,_]", "[1,_,3,_,_,6,_,8]"},
        {"per lane, all off", "%", "I", {kLanes}, 0, "[_,_,_,_]", "[_,_,_,_,_,_,_,_]"},
        {"per-lane floats", "%", "F", {kFloatLanes}, 0xff, "[0.5,1.5,2.5,3.5]", "[0.5,1.5,2.5,3.5,4.5,5.5,6.5,7.5]"},
        {"per-lane bools", "%", "B", {kBoolLanes}, 0x0f, "[true,false,true,false]", "[true,false,true,false,_,_,_,_]"},
    };
    for (const auto& copy : kernelCopies()) {
        if (!copy.supported) continue;
        for (const auto& c : cases) {
            // Each case gives the output for both widths; cases that print one value expect the
            // same text in both.
            const char* expected = copy.laneCount == 8 ? c.expected8 : c.expected4;
            EXPECT_EQ(printed(copy, c.text, c.types, c.args.data(), c.laneMask), expected)
                << copy.name << ", " << c.name;
        }
    }
}

TEST(KernelPrint, CutsTheTextAtTheBufferEnd) {
    constexpr std::size_t kSize = kernels::kPrintBufferSize;
    struct Case {
        const char* name;
        std::string text;
        const char* types;
        const void* arg;
        std::string unbounded;  // what an unlimited buffer would hold
    };
    // Text exactly as long as the buffer, so every case lands on or across its end.
    const std::string fill(kSize, 'x');
    // The output is the first kSize characters of the unbounded text. With kSize-2 x's, only "-4"
    // of -42 fits. With kSize-5 x's, the lane list is cut to "[1,2,", which both widths share.
    const Case cases[] = {
        {"exactly the buffer", fill, "", nullptr, fill},
        {"longer text", fill + std::string(1000, 'y'), "", nullptr, fill + std::string(1000, 'y')},
        {"argument across the end", fill.substr(2) + "%", "i", &kMinus, fill.substr(2) + "-42"},
        {"argument behind the end", fill + "%", "i", &kMinus, fill + "-42"},
        {"lanes across the end", fill.substr(5) + "%", "I", kLanes, fill.substr(5) + "[1,2,3,4,5,6,7,8]"},
    };
    for (const auto& copy : kernelCopies()) {
        if (!copy.supported) continue;
        for (const auto& c : cases) {
            // One argument slot; cases with an empty type string pass nullptr here.
            const void* args[] = {c.arg};
            EXPECT_EQ(printed(copy, c.text.c_str(), c.types, args, 0xff), c.unbounded.substr(0, kSize))
                << copy.name << ", " << c.name;
        }
    }
}
