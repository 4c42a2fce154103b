// gxhost: evaluates a node outside Maya. Reads a case, runs it with the stand-in host and
// writes the result document. Exit status 0 when the case ran (whatever the node's
// statuses), 2 when it could not be read or run.
#include "CaseRunner.h"
#include "ResultWriter.h"

#include <gxplatform/MessageLog.h>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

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

// False for a malformed command line.
bool parseOptions(int argc, char** argv, Options& options) {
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
            return false;
        else
            options.casePath = argument;
    }
    return options.usage || !options.casePath.empty();
}

// Sends whatever the node libraries print on standard output to standard error while it
// lives, so that standard output carries the result document alone.
class StdoutToStderr {
public:
    StdoutToStderr() {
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

int fail(const std::string& place, const std::string& problem) {
    std::cerr << "gxhost: " << place << ": " << problem << "\n";
    return kCaseNotRun;
}

gxhost::Json runCaseFile(const Options& options) {
    gxhost::Case input = gxhost::readCaseFile(options.casePath);
    if (!options.library.empty()) input.library = gxhost::resolveLibraryPath(options.library, "");
    StdoutToStderr guard;
    return gxhost::runCase(input);
}

int writeResult(const gxhost::Json& result, const std::string& outputPath) {
    const std::string text = gxhost::resultText(result);
    if (outputPath.empty()) {
        std::cout << text << std::flush;
        return std::cout ? 0 : fail("standard output", "cannot write the result");
    }
    std::ofstream file(outputPath, std::ios::binary);
    file << text;
    file.close();
    return file ? 0 : fail(outputPath, std::string("cannot write the result: ") + std::strerror(errno));
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::cerr << kUsage;
        return kCaseNotRun;
    }
    if (options.usage) {
        std::cout << kUsage;
        return 0;
    }
    gxplatform::setMessageEcho(options.echo);
    try {
        return writeResult(runCaseFile(options), options.outputPath);
    } catch (const gxhost::CaseError& e) {
        return fail(options.casePath, e.what());
    } catch (const std::exception& e) {
        return fail(options.casePath, std::string("the case stopped: ") + e.what());
    }
}
