#pragma once
// Runs the gxhost executable through the shell and collects what it wrote and how it ended.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

struct GxhostRun {
    bool exited = false;  // false: ended by a signal
    int status = -1;      // the exit status when it exited
    std::string out;
    std::string err;
};

inline std::string readTextFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

inline std::string shellQuoted(const std::string& text) { return "'" + text + "'"; }

// `gxhost arguments`, its output kept in `folder`; `limits` are shell commands run first
// (such as "ulimit -v 100000").
inline GxhostRun runGxhost(const std::string& arguments, const std::filesystem::path& folder,
                           const std::string& limits = "") {
    const auto out = folder / "stdout";
    const auto err = folder / "stderr";
    const std::string command = (limits.empty() ? "" : limits + "; ") + "exec " + shellQuoted(GXHOST_EXECUTABLE) + " " +
                                arguments + " >" + shellQuoted(out.string()) + " 2>" + shellQuoted(err.string());
    const int raw = std::system(command.c_str());
    GxhostRun run;
    run.exited = WIFEXITED(raw);
    run.status = run.exited ? WEXITSTATUS(raw) : -1;
    run.out = readTextFile(out);
    run.err = readTextFile(err);
    return run;
}
