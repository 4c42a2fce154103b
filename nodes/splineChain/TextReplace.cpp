#include "TextReplace.h"

std::string replaceAll(std::string text, const std::string& token, const std::string& value) {
    // An empty token would match at every position and, with an empty value, never move on.
    if (token.empty()) return text;
    std::string::size_type position = 0;
    while (token.size() <= text.size() && position <= text.size() - token.size()) {
        position = text.find(token, position);
        if (position == std::string::npos) break;
        text.replace(position, token.size(), value);
        position += value.size();
    }
    return text;
}
