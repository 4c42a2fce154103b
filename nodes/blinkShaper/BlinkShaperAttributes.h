#pragma once
// The node's attribute table: one row per declared attribute, from which come both
// the declarations handed to the host and the check of the top-level inputs (each
// checked for the value class that its type code names).
#include <cstddef>
#include <cstdint>

#include "runtime/AttributeDecl.h"

namespace blinkShaper {

// Everything a declaration sets beyond what the AttributeDecl constructor zeroes. A
// limit's value means something only where its flag is set.
struct AttributeRow {
    const char* name;
    const char* key;
    std::int32_t type;
    bool isOutput;
    bool keyable;
    bool hidden;
    bool isArray;
    bool dataArray;
    double defaultValue;
    bool hasMin;
    double minValue;
    bool hasMax;
    double maxValue;
};

// The top-level attributes, in declaration order; the compound row takes the eye rows
// as its children.
constexpr std::size_t kTopLevelCount = 4;
extern const AttributeRow kTopLevelAttributes[kTopLevelCount];

// The children of eyesData, in declaration order.
constexpr std::size_t kEyeChildCount = 22;
extern const AttributeRow kEyeAttributes[kEyeChildCount];

// The declaration of one row, without children.
AttributeDecl declarationOf(const AttributeRow& row);

}  // namespace blinkShaper
