#pragma once
// A JSON document written as it is produced, so that a large result never exists in memory
// as a whole. The layout: two blanks per level, one member or element per line, except
// that an array of plain values (a vector, a matrix, a list of numbers) stays on one line.
#include <ostream>
#include <string>
#include <vector>

#include "host/CaseJson.h"

namespace gxhost {

class JsonStream {
public:
    explicit JsonStream(std::ostream& out) : out_(out) {}

    void beginObject();
    void endObject() { end('}'); }
    // `plainValues`: the elements are scalars, written on one line.
    void beginArray(bool plainValues);
    void endArray() { end(']'); }
    // The key of the next member of the object being written.
    void key(const std::string& name);
    // A scalar; texts that are not UTF-8 get U+FFFD in place of the bad bytes.
    void scalar(const Json& value);
    // A whole (small) document, laid out the same way.
    void document(const Json& value);

private:
    struct Level {
        bool oneLine;
        bool empty = true;
    };
    void beforeValue();
    void end(char closing);
    void newLine(std::size_t depth);

    std::ostream& out_;
    std::vector<Level> levels_;
    bool afterKey_ = false;
};

}  // namespace gxhost
