#pragma once

// Runs the test bed program as a player or a script would, and collects what it prints.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace gv::testing {

struct ProgramRun {
    int status = -1;
    std::string output;
};

// Runs the test bed program with `arguments` (a shell fragment; a later --assets overrides the
// test bed's own) and collects both streams. A run that hangs is stopped after a minute and
// counts as failed, rather than holding up the tests.
inline ProgramRun runTestbed(const std::string& arguments, const std::string& environment = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy") {
    const std::string command =
        "env " + environment + " timeout 60 " GLOAMVALE_TESTBED_BIN " --assets " GLOAMVALE_TESTBED_ASSETS " " + arguments + " 2>&1";
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

}  // namespace gv::testing
