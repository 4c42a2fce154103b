#pragma once
// A cursor over one of the node's integer streams that can only read inside it.
//
// Both stream parsers ask one question before they read: are there n more values?
// Positions and counts are 64-bit, so a count near the 32-bit limit is simply past the
// end and no sum can overflow. A copy of a reader is an independent cursor over the
// same values, which lets a parser look ahead without losing its place.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace blinkShaper {

class IntStreamReader {
public:
    explicit IntStreamReader(const std::vector<std::int32_t>& stream)
        : values_(stream.data()), size_(static_cast<std::int64_t>(stream.size())) {}

    // Whether the next n values all lie inside the stream; a negative n never does.
    bool hasMore(std::int64_t n) const { return n >= 0 && n <= size_ - position_; }
    bool atEnd() const { return position_ >= size_; }
    std::int64_t position() const { return position_; }

    // The value at the cursor, which then moves on by one. Only after hasMore(1).
    std::int32_t next() { return values_[position_++]; }
    // Moves the cursor on by n values. Only after hasMore(n).
    void skip(std::int64_t n) { position_ += n; }

private:
    const std::int32_t* values_;
    std::int64_t size_;
    std::int64_t position_ = 0;
};

}  // namespace blinkShaper
