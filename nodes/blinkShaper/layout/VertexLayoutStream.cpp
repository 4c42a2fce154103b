// The parse of the per-eye vertex layout stream.
#include "nodes/blinkShaper/layout/VertexLayoutStream.h"

namespace blinkShaper {

namespace {

IndexList readValues(IntStreamReader& reader, std::int64_t count) {
    IndexList values;
    values.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) values.push_back(reader.next());
    return values;
}

// Applies one section whose payload (`count` values, inside the stream) starts at the
// reader's cursor, and moves the cursor past it. False when the parse must stop.
bool applySection(VertexLayout& layout, const LayoutList& list, IntStreamReader& reader, std::int64_t count) {
    if (list.flat) {
        layout.*list.flat = readValues(reader, count);
        return true;
    }
    const bool complete = parseIndexGroups(layout.*list.groups, reader, count);
    reader.skip(count);
    return complete;
}

}  // namespace

VertexLayout parseVertexLayout(const std::vector<std::int32_t>& stream) {
    VertexLayout layout;
    IntStreamReader reader(stream);
    while (!reader.atEnd() && reader.hasMore(2)) {
        const std::int32_t tag = reader.next();
        const std::int32_t count = reader.next();
        if (count < -1) break;  // the section would not end after its start
        const std::int64_t payload = count < 0 ? 0 : count;
        if (!reader.hasMore(payload)) break;
        // Read unsigned, every negative tag lies past the last list too.
        const auto row = static_cast<std::uint32_t>(tag);
        if (row >= static_cast<std::uint32_t>(kLayoutListCount)) break;
        if (!applySection(layout, kLayoutLists[row], reader, payload)) break;
        if (count < 0) break;  // the next header would start at this count: a tag of -1
    }
    return layout;
}

bool parseIndexGroups(IndexGroups& groups, IntStreamReader payload, std::int64_t count) {
    groups.clear();
    const std::int64_t end = payload.position() + count;
    while (payload.position() < end) {
        const std::int32_t n = payload.next();
        if (n > 0 && !payload.hasMore(n)) return false;
        groups.push_back(n > 0 ? readValues(payload, n) : IndexList());
    }
    return true;
}

}  // namespace blinkShaper
