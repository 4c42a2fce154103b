/*
 * Keeps a process-wide list of messages guarded by a mutex. Each message holds a channel, its text
 * and a display flag, and by default it is echoed to stderr as it is appended. Readers get copies:
 * loggedMessages returns the whole list, and loggedTexts returns the texts of one channel in the
 * order they were appended. MGlobal's display and on-idle Python calls feed the "error", "info"
 * and "python" channels. The Python command is only logged and then reported as a success.
 */
#include <gxplatform/MessageLog.h>
#include <maya/MGlobal.h>

#include <cstdio>
#include <mutex>

namespace gxplatform {
namespace {

struct Log {
    std::mutex mutex;
    std::vector<LoggedMessage> messages;
    bool echo = true;
};

Log& log() {
    // Built on first use, and C++ makes that first initialization thread-safe.
    static Log instance;
    return instance;
}

}  // namespace

std::vector<LoggedMessage> loggedMessages() {
    std::lock_guard<std::mutex> lock(log().mutex);
    // Returns a copy taken under the lock, so callers can read it without holding the mutex.
    return log().messages;
}

std::vector<std::string> loggedTexts(const std::string& channel) {
    std::lock_guard<std::mutex> lock(log().mutex);
    std::vector<std::string> texts;
    for (const auto& m : log().messages)
        if (m.channel == channel) texts.push_back(m.text);
    return texts;
}

void clearMessageLog() {
    std::lock_guard<std::mutex> lock(log().mutex);
    log().messages.clear();
}

void appendToMessageLog(const std::string& channel, const std::string& text, bool displayEnabled) {
    std::lock_guard<std::mutex> lock(log().mutex);
    log().messages.push_back({channel, text, displayEnabled});
    // Echo is on until setMessageEcho(false) is called.
    if (log().echo) {
        // For Python commands only their length is echoed, not their text.
        if (channel == "python")
            std::fprintf(stderr, "# python (on idle): %zu characters\n", text.size());
        else
            std::fprintf(stderr, "# %s: %s\n", channel.c_str(), text.c_str());
    }
}

void setMessageEcho(bool echo) {
    std::lock_guard<std::mutex> lock(log().mutex);
    log().echo = echo;
}

}  // namespace gxplatform

void MGlobal::displayError(const MString& message) { gxplatform::appendToMessageLog("error", message.asChar()); }
void MGlobal::displayInfo(const MString& message) { gxplatform::appendToMessageLog("info", message.asChar()); }

MStatus MGlobal::executePythonCommandOnIdle(const MString& command, bool displayEnabled) {
    // Logs the command with its display flag and returns success without running anything.
    gxplatform::appendToMessageLog("python", command.asChar(), displayEnabled);
    return MStatus::kSuccess;
}
