#pragma once
// The per-eye `vertices` stream: sections of (tag, count, count payload values) laid end
// to end. The tag names the list (VertexLayoutLists.def): a flat list's section replaces
// it with the payload, a group list's with the run of (n, n indices) groups in the
// payload. A later section of a tag replaces what an earlier one built.
//
// The parse stops silently, keeping what earlier sections gave, at: a tag of no list
// (above 13, or negative); a count of -2 or less; a section whose payload runs past the
// stream's end; a header with fewer than two values left. A count of -1 applies an empty
// payload and stops (the next header would begin at the count itself, a tag of -1). A
// group may take values of the next section, but not values past the stream's end: such
// a group is dropped, the groups before it stay, and the parse stops.
#include <cstdint>
#include <vector>

#include "nodes/blinkShaper/layout/IntStreamReader.h"
#include "nodes/blinkShaper/layout/VertexLayout.h"

namespace blinkShaper {

VertexLayout parseVertexLayout(const std::vector<std::int32_t>& stream);

// Fills `groups` from the payload that starts at `payload` and holds `count` values (at
// least 0, all inside the stream). False when a group ran past the stream's end: the
// complete groups before it are kept.
bool parseIndexGroups(IndexGroups& groups, IntStreamReader payload, std::int64_t count);

}  // namespace blinkShaper
