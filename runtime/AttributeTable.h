#pragma once
// A node's attribute table: one row per declared attribute, read by field name. From
// the rows come the declarations handed to the host and the presence-and-class check of
// the inputs (each checked for the value class that its type names).
#include <cstddef>
#include <cstdint>

#include "runtime/AttributeDecl.h"

// The output flag and the host's flag bytes of a declaration, combined with |.
enum AttributeFlag : std::uint32_t {
    kNoFlags = 0,
    kOutput = 1u << 0,
    kKeyable = 1u << 1,
    kHidden = 1u << 2,
    kArray = 1u << 3,
    kIndexed = 1u << 4,
    kDataArray = 1u << 5,
};

constexpr AttributeFlag operator|(AttributeFlag a, AttributeFlag b) {
    return static_cast<AttributeFlag>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

// A minimum or a maximum, and whether it applies.
struct AttributeLimit {
    bool applies = false;
    double value = 0.0;
};

constexpr AttributeLimit kNoLimit{};
constexpr AttributeLimit limitAt(double value) { return AttributeLimit{true, value}; }

struct AttributeRow {
    const char* name;  // the Maya attribute name
    const char* key;   // the map key: "<node>__[<sub-node>__]<name>"
    std::int32_t type;
    AttributeFlag flags = kNoFlags;
    double defaultValue = 0.0;
    AttributeLimit min = kNoLimit;
    AttributeLimit max = kNoLimit;
    const char* defaultText = nullptr;  // a string attribute's default
};

// Whether `constant` is `name` with its first letter capitalised. A list that spells each
// attribute twice, as its Maya name and capitalised for the constants named after it (k<Name>),
// checks every row with this at compile time where it expands both spellings.
constexpr bool isCapitalised(const char* constant, const char* name) {
    if (*name == '\0') return false;
    const char first = (*name >= 'a' && *name <= 'z') ? static_cast<char>(*name - 'a' + 'A') : *name;
    if (*constant != first) return false;
    for (++constant, ++name; *name != '\0'; ++constant, ++name)
        if (*constant != *name) return false;
    return *constant == '\0';
}

// A table's rows as one range.
struct AttributeRows {
    const AttributeRow* first;
    std::size_t count;

    template <std::size_t N>
    constexpr AttributeRows(const AttributeRow (&rows)[N]) : first(rows), count(N) {}  // NOLINT: a table is its rows

    const AttributeRow* begin() const { return first; }
    const AttributeRow* end() const { return first + count; }
};

// The declaration of one row, without children.
AttributeDecl declarationOf(const AttributeRow& row);
