#pragma once
// Sends file descriptor 1 to a temporary file while alive. text() reads the file without
// flushing stdout first, so it shows only what the code under test flushed itself.
#include <unistd.h>

#include <cstdio>
#include <string>

class StdoutCapture {
public:
    StdoutCapture() {
        std::fflush(stdout);
        file_ = std::tmpfile();
        saved_ = dup(STDOUT_FILENO);
        dup2(fileno(file_), STDOUT_FILENO);
    }

    ~StdoutCapture() {
        std::fflush(stdout);
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
        std::fclose(file_);
    }

    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    std::string text() const {
        std::string captured;
        char chunk[4096];
        for (off_t offset = 0;;) {
            const ssize_t count = pread(fileno(file_), chunk, sizeof chunk, offset);
            if (count <= 0) return captured;
            captured.append(chunk, static_cast<std::size_t>(count));
            offset += count;
        }
    }

private:
    std::FILE* file_ = nullptr;
    int saved_ = -1;
};
