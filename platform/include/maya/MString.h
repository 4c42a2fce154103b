/*
 * Wraps a std::string, so text passes through byte for byte, embedded NULs included, behind
 * Maya-style accessors and concatenation.
 */
#pragma once
#include <maya/MTypes.h>

#include <ostream>
#include <string>

// A text value. Holds its characters byte for byte; asChar() is NUL-terminated.
class GXMAYA_API MString {
public:
    MString() = default;
    // A null pointer gives the empty text.
    MString(const char* text) : text_(text ? text : "") {}
    // Takes exactly length bytes, so any NULs inside survive; a negative length gives an empty
    // text.
    MString(const char* text, int length)
        : text_(text ? std::string(text, static_cast<std::size_t>(length < 0 ? 0 : length)) : std::string()) {}

    const char* asChar() const { return text_.c_str(); }
    unsigned int length() const { return static_cast<unsigned int>(text_.size()); }
    // Counts bytes, not characters, so multibyte UTF-8 text reports more than it shows.
    unsigned int numChars() const { return length(); }

    MString& operator+=(const MString& other) {
        text_ += other.text_;
        return *this;
    }
    MString operator+(const MString& other) const {
        MString r(*this);
        r += other;
        return r;
    }
    bool operator==(const MString& other) const { return text_ == other.text_; }
    bool operator!=(const MString& other) const { return text_ != other.text_; }

private:
    std::string text_;
};

// Writes through asChar, so the output stops at the first embedded NUL.
inline std::ostream& operator<<(std::ostream& out, const MString& s) { return out << s.asChar(); }
