#pragma once
// What the libraries showed in the script editor and handed to Python, in order.
#include <maya/MTypes.h>

#include <string>
#include <vector>

namespace gxplatform {

struct LoggedMessage {
    std::string channel;  // "error", "info", "perror" or "python"
    std::string text;
    bool displayEnabled = false;  // "python" only: the display flag of the call
};

GXMAYA_API std::vector<LoggedMessage> loggedMessages();
// Only the messages of one channel, texts only.
GXMAYA_API std::vector<std::string> loggedTexts(const std::string& channel);
GXMAYA_API void clearMessageLog();
GXMAYA_API void appendToMessageLog(const std::string& channel, const std::string& text, bool displayEnabled = false);
// Whether each message is also written to standard error (on by default).
GXMAYA_API void setMessageEcho(bool echo);

}  // namespace gxplatform
