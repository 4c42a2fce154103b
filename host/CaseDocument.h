#pragma once
// Case text to JSON, refusing what a case never needs and what would cost the host its
// stack or quadratic time: nesting deeper than kMaxNestingDepth, a key given twice in one
// object, a number out of a double's range. Every fault names its place in the document.
#include <string>

#include "host/CaseJson.h"

namespace gxhost {

// Arrays and objects nest at most this deep in a case, far beyond any node's values; the
// parse stops at the first container past it, before anything recurses over the document.
constexpr std::size_t kMaxNestingDepth = 64;

// Parses a whole case text. Throws CaseError: a syntax error with an empty place (its line
// and column are in the problem), the other faults at the place of the offending value.
Json parseCaseDocument(const std::string& text);

}  // namespace gxhost
