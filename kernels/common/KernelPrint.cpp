/*
 * Builds one kernel print in a fixed buffer and writes it to standard output in a single fwrite.
 * kernelPrint copies the text and replaces each '%' with the next argument, read by its type
 * letter. A lower-case letter prints one value, and an upper-case letter prints every lane of an
 * array, with '_' for lanes that are off in the mask. Characters past kPrintBufferSize are
 * dropped.
 */
#include "kernels/common/KernelPrint.h"

#include <cstdio>

#include "kernels/common/CompiledTarget.h"

namespace kernels::GX_KERNEL_TARGET {
namespace {

// The text of one print; appends past the end are dropped.
struct PrintBuffer {
    // text has no terminator; length counts its characters for fwrite.
    char text[kPrintBufferSize];
    int length = 0;

    bool full() const { return length == kPrintBufferSize; }

    void append(char c) {
        if (!full()) text[length++] = c;
    }

    void append(const char* chars, int count) {
        for (int k = 0; k < count; ++k) append(chars[k]);
    }

    void append(const char* chars) {
        while (*chars != '\0' && !full()) append(*chars++);
    }
};

// Formats through a scratch buffer, since snprintf would reserve the buffer's last
// character for its terminator.
template <class T>
void appendFormatted(PrintBuffer& out, const char* format, T value) {
    char scratch[64];
    const int count = std::snprintf(scratch, sizeof scratch, format, value);
    // count is the length snprintf would have needed, so a longer value is cut to the 63
    // characters that fit before the terminator.
    if (count > 0) out.append(scratch, count < int(sizeof scratch) ? count : int(sizeof scratch) - 1);
}

// Element `index` of the values at `values`, formatted by its lower-case type letter.
void appendValue(PrintBuffer& out, char type, const void* values, int index) {
    switch (type) {
        case 'b':
            out.append(static_cast<const bool*>(values)[index] ? "true" : "false");
            return;
        case 'i':
            appendFormatted(out, "%d", static_cast<const std::int32_t*>(values)[index]);
            return;
        case 'u':
            appendFormatted(out, "%u", static_cast<const std::uint32_t*>(values)[index]);
            return;
        case 'f':
            appendFormatted(out, "%g", double(static_cast<const float*>(values)[index]));
            return;
        case 'd':
            appendFormatted(out, "%g", static_cast<const double*>(values)[index]);
            return;
        case 'p':
            appendFormatted(out, "%p", static_cast<const void* const*>(values)[index]);
            return;
        default:
            out.append('?');
            return;
    }
}

void appendLanes(PrintBuffer& out, char type, const void* values, std::uint64_t laneMask) {
    out.append('[');
    for (int lane = 0; lane < kLaneCount; ++lane) {
        if (lane > 0) out.append(',');
        // Lane k is on when bit k is set; with four lanes, mask 0b101 prints [v0,_,v2,_].
        if ((laneMask >> lane) & 1u)
            appendValue(out, type, values, lane);
        else
            out.append('_');
    }
    out.append(']');
}

void appendArgument(PrintBuffer& out, char type, const void* value, std::uint64_t laneMask) {
    // 'I' becomes 'i' for each lane of a kLaneCount array, while a lower-case type reads only
    // element 0.
    if (type >= 'A' && type <= 'Z')
        appendLanes(out, char(type - 'A' + 'a'), value, laneMask);
    else
        appendValue(out, type, value, 0);
}

}  // namespace
}  // namespace kernels::GX_KERNEL_TARGET

// Qualified, so a definition that drifts from its declaration fails to compile.
void kernels::GX_KERNEL_TARGET::kernelPrint(const char* text, const char* types, const void* const* args,
                                            std::uint64_t laneMask) {
    PrintBuffer out;
    int argument = 0;
    for (; *text != '\0' && !out.full(); ++text) {
        // A '%' with no type letter left, or with no types at all, is copied as a plain character;
        // args[k] goes with types[k].
        const bool hasArgument = types != nullptr && types[argument] != '\0';
        if (*text == '%' && hasArgument) {
            appendArgument(out, types[argument], args[argument], laneMask);
            ++argument;
        } else {
            out.append(*text);
        }
    }
    std::fwrite(out.text, 1, out.length, stdout);
    std::fflush(stdout);
}
