// Copies and moves of a rig: the fields as the compiler copies them, then the references
// into the old rig turned into the new one.
#include "nodes/blinkShaper/records/EyeRig.h"

#include <utility>

namespace blinkShaper {

namespace {

LidBlock* mappedLid(LidBlock* lid, const EyeRig& source, EyeRig& target) noexcept {
    if (lid == &source.upperLid) return &target.upperLid;
    if (lid == &source.lowerLid) return &target.lowerLid;
    return lid;
}

}  // namespace

EyeRig::EyeRig(const EyeRig& other) : EyeRigFields(other) { pointIntoSelfFrom(other); }

EyeRig::EyeRig(EyeRig&& other) noexcept : EyeRigFields(std::move(other)) { pointIntoSelfFrom(other); }

EyeRig& EyeRig::operator=(const EyeRig& other) {
    if (this == &other) return *this;
    EyeRig copy(other);
    return *this = std::move(copy);
}

EyeRig& EyeRig::operator=(EyeRig&& other) noexcept {
    if (this == &other) return *this;
    EyeRigFields::operator=(std::move(other));
    pointIntoSelfFrom(other);
    // Whatever the moved-from containers still hold must not point into this rig.
    other.pointIntoSelfFrom(*this);
    return *this;
}

void EyeRig::pointIntoSelfFrom(const EyeRig& source) noexcept {
    for (ColumnRow*& row : columnLists) {
        if (row == &source.upperColumns)
            row = &upperColumns;
        else if (row == &source.lowerColumns)
            row = &lowerColumns;
    }
    for (EyelidColumn& column : upperColumns) column.lid = mappedLid(column.lid, source, *this);
    for (EyelidColumn& column : lowerColumns) column.lid = mappedLid(column.lid, source, *this);
}

}  // namespace blinkShaper
