// The parse of the soft-region stream: a four-state reader that skips every -1.
#include "nodes/blinkShaper/softRegions/SoftRegionStream.h"

#include <utility>

#include "nodes/blinkShaper/layout/IntStreamReader.h"

namespace blinkShaper {

namespace {

// The padding value is skipped in every state, so it can never start, count or join a record.
constexpr std::int32_t kPadding = -1;

// The states cycle kAnchorA, kAnchorB, kCount, kGroup, and stay in kGroup until the group's size
// equals the count.
enum class Expect { kAnchorA, kAnchorB, kCount, kGroup };

}  // namespace

std::vector<SoftRegionEntry> parseSoftRegionStream(const std::vector<std::int32_t>& stream) {
    std::vector<SoftRegionEntry> records;
    SoftRegionEntry current;
    std::int32_t count = 0;
    Expect state = Expect::kAnchorA;
    // The loop reads one value at a time while one value is left.
    for (IntStreamReader reader(stream); reader.hasMore(1);) {
        const std::int32_t value = reader.next();
        if (value == kPadding) continue;
        switch (state) {
            case Expect::kAnchorA:
                // Resetting at each record's start clears the moved-from entry of the record
                // before.
                current = SoftRegionEntry();
                current.anchorA = value;
                state = Expect::kAnchorB;
                break;
            case Expect::kAnchorB:
                current.anchorB = value;
                state = Expect::kCount;
                break;
            case Expect::kCount:
                count = value;
                state = Expect::kGroup;
                break;
            case Expect::kGroup:
                current.group.push_back(value);
                // Compared in 64 bits so that a count below 1 never matches.
                if (static_cast<std::int64_t>(current.group.size()) == count) {
                    records.push_back(std::move(current));
                    state = Expect::kAnchorA;
                }
                break;
        }
    }
    // A record still open in `current` when the stream ends is dropped here.
    return records;
}

}  // namespace blinkShaper
