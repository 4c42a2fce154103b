// Declarations from attribute rows.
#include "runtime/AttributeTable.h"

// Each flag bit becomes its own boolean. Only the first component of the default, minimum and
// maximum is set from the row, so the other three stay zero.
AttributeDecl declarationOf(const AttributeRow& row) {
    AttributeDecl declaration(row.name, row.key, row.type, (row.flags & kOutput) != 0);
    declaration.keyable = (row.flags & kKeyable) != 0;
    declaration.hidden = (row.flags & kHidden) != 0;
    declaration.isArray = (row.flags & kArray) != 0;
    declaration.indexed = (row.flags & kIndexed) != 0;
    declaration.dataArray = (row.flags & kDataArray) != 0;
    declaration.defaultValue[0] = row.defaultValue;
    // A null defaultText leaves defaultString empty. Children are never filled here.
    if (row.defaultText) declaration.defaultString = row.defaultText;
    if (row.min.applies) {
        declaration.hasMin = true;
        declaration.minValue[0] = row.min.value;
    }
    if (row.max.applies) {
        declaration.hasMax = true;
        declaration.maxValue[0] = row.max.value;
    }
    return declaration;
}
