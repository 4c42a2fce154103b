// gxhost: evaluates a node outside Maya. Reads a case, runs it with the stand-in host and
// writes the result document. Exit status 0 when the case ran (whatever the node's
// statuses), 2 when it could not be read or run.
#include <gxplatform/MessageLog.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "host/CaseRunner.h"

namespace {

const char* const kUsage =
    "usage: gxhost CASE.json [-o RESULT.json] [--library PATH] [--no-echo]\n"
    "  -o, --output PATH  write the result to PATH instead of standard output\n"
    "  --library PATH     load this node library instead of the one the case names\n"
    "  --no-echo          do not echo the node's messages on standard error (the result keeps them)\n";

constexpr int kCaseNotRun = 2;

struct Options {
    std::string casePath;
    std::string outputPath;
    std::string library;
    bool echo = true;
    bool usage = false;
};

// None for a malformed command line.
std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool hasValue = i + 1 < argc;
        if (argument == "-h" || argument == "--help")
            options.usage = true;
        else if (argument == "--no-echo")
            options.echo = false;
        else if ((argument == "-o" || argument == "--output") && hasValue)
            options.outputPath = argv[++i];
        else if (argument == "--library" && hasValue)
            options.library = argv[++i];
        else if (argument.empty() || argument[0] == '-' || !options.casePath.empty())
            return std::nullopt;
        else
            options.casePath = argument;
    }
    if (!options.usage && options.casePath.empty()) return std::nullopt;
    return options;
}

// Sends whatever the node libraries print on standard output to standard error while it
// lives, so that standard output carries the result document alone.
class StdoutToStderr {
public:
    StdoutToStderr() {
        std::cout.flush();
        std::fflush(stdout);
        saved_ = dup(STDOUT_FILENO);
        if (saved_ >= 0) dup2(STDERR_FILENO, STDOUT_FILENO);
    }
    ~StdoutToStderr() {
        std::cout.flush();
        std::fflush(stdout);
        if (saved_ < 0) return;
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
    }
    StdoutToStderr(const StdoutToStderr&) = delete;
    StdoutToStderr& operator=(const StdoutToStderr&) = delete;

private:
    int saved_ = -1;
};

// Writes the error in pieces: after running out of memory, building one text could fail again.
int fail(const std::string& place, const char* problem, const char* detail = "") noexcept {
    try {
        std::cerr << "gxhost: " << place << ": " << problem << detail << std::endl;
    } catch (...) {
    }
    return kCaseNotRun;
}

void removeQuietly(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

int writeResultFile(const gxhost::CaseRun& run, const std::string& path) {
    std::ofstream file(path, std::ios::binary);
    if (!file) return fail(path, "cannot write the result: ", std::strerror(errno));
    try {
        run.writeResult(file);
        file.close();
    } catch (...) {
        removeQuietly(path);
        throw;
    }
    if (file) return 0;
    removeQuietly(path);
    return fail(path, "cannot write the result");
}

// Runs the case with the node's standard output sent to standard error, then writes the
// result straight from the node's values.
int runCaseFile(const Options& options) {
    gxhost::Case input = gxhost::readCaseFile(options.casePath);
    if (!options.library.empty()) input.library = gxhost::resolveLibraryPath(options.library, "");
    std::unique_ptr<gxhost::CaseRun> run;
    {
        StdoutToStderr guard;
        run = std::make_unique<gxhost::CaseRun>(input);
    }
    int status = 0;
    if (options.outputPath.empty()) {
        run->writeResult(std::cout);
        std::cout.flush();
        if (!std::cout) status = fail("standard output", "cannot write the result");
    } else {
        status = writeResultFile(*run, options.outputPath);
    }
    StdoutToStderr guard;
    run.reset();
    return status;
}

// Every failure is a line on standard error and the status 2, running out of memory
// included: nothing may end the host with terminate.
int runReportingFailures(const Options& options) noexcept {
    try {
        return runCaseFile(options);
    } catch (const gxhost::CaseError& e) {
        return fail(options.casePath, e.what());
    } catch (const std::bad_alloc&) {
        return fail(options.casePath, "out of memory");
    } catch (const std::exception& e) {
        return fail(options.casePath, "the case stopped: ", e.what());
    } catch (...) {
        return fail(options.casePath, "the case stopped on an unknown exception");
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::optional<Options> options = parseOptions(argc, argv);
    if (!options) {
        std::cerr << kUsage;
        return kCaseNotRun;
    }
    if (options->usage) {
        std::cout << kUsage;
        return 0;
    }
    gxplatform::setMessageEcho(options->echo);
    return runReportingFailures(*options);
}
