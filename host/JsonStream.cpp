/*
 * Writes JSON with two-space indentation and one member or element per line, except that an array
 * of only scalars stays on one line, as [1, 2, 3]. Each begin pushes a level that records whether
 * it prints on one line and whether it is still empty. beforeValue writes the comma and the line
 * break or space for that level, and end pops it.
 */
#include "host/JsonStream.h"

namespace gxhost {
namespace {

// An empty array counts as holding only scalars.
bool holdsOnlyScalars(const Json& array) {
    for (const auto& element : array)
        if (element.is_structured()) return false;
    return true;
}

}  // namespace

void JsonStream::newLine(std::size_t depth) {
    out_ << '\n';
    for (std::size_t i = 0; i < depth; ++i) out_ << "  ";
}

void JsonStream::beforeValue() {
    // A value right after a key stays on the key's line, and the top-level value needs no
    // separator.
    if (afterKey_ || levels_.empty()) {
        afterKey_ = false;
        return;
    }
    Level& level = levels_.back();
    if (!level.empty) out_ << ',';
    if (level.oneLine)
        out_ << (level.empty ? "" : " ");
    else
        newLine(levels_.size());
    level.empty = false;
}

void JsonStream::beginObject() {
    beforeValue();
    out_ << '{';
    levels_.push_back(Level{false});
}

void JsonStream::beginArray(bool plainValues) {
    beforeValue();
    out_ << '[';
    levels_.push_back(Level{plainValues});
}

void JsonStream::end(char closing) {
    const Level level = levels_.back();
    levels_.pop_back();
    // An empty object or array closes at once, as {} or []; a multi-line one closes on its own
    // line at the parent's depth.
    if (!level.empty && !level.oneLine) newLine(levels_.size());
    out_ << closing;
    // Closing the top-level value ends the output with a newline.
    if (levels_.empty()) out_ << '\n';
}

void JsonStream::key(const std::string& name) {
    beforeValue();
    // The replace handler substitutes invalid UTF-8 instead of throwing.
    out_ << Json(name).dump(-1, ' ', false, Json::error_handler_t::replace) << ": ";
    afterKey_ = true;
}

void JsonStream::scalar(const Json& value) {
    beforeValue();
    out_ << value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void JsonStream::document(const Json& value) {
    if (value.is_object()) {
        beginObject();
        for (const auto& member : value.items()) {
            key(member.key());
            document(member.value());
        }
        endObject();
    } else if (value.is_array()) {
        beginArray(holdsOnlyScalars(value));
        for (const auto& element : value) document(element);
        endArray();
    } else {
        scalar(value);
    }
}

}  // namespace gxhost
