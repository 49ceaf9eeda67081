/*
 * Builds the command lines, environment and probe settings for the benchmark's game and
 * bare-window runs, and hands them to runChild. Windowed runs start from the same probed options,
 * while the headless walkthrough runs with the defaults, unwatched. Two further helpers work on
 * text: one adds up a script's playing time, the other picks the look-ahead report out of a
 * finished run's error output, which runScriptInWindow keeps for it.
 */
#include "game_runs.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "scratch_folder.h"

namespace gv::bench {

namespace fs = std::filesystem;

namespace {

ChildOptions probed(const Pinning& pinning) {
    ChildOptions options;
    options.probe = true;
    options.cores = pinning.cores;
    options.ownDisplay = pinning.ownDisplay;
    return options;
}

// A save file of its own for each run, so the player's save is never touched and every start is
// the same (no save: the title offers a new game only).
std::string freshStore() {
    // Atomic, so runs started from several threads get different folders.
    static std::atomic<int> stores{0};
    return scratchFolder("store-" + std::to_string(++stores)) + "/save.db";
}

}  // namespace

ChildRun runBareWindow(const Pinning& pinning) { return runChild({BARE_WINDOW_BIN}, probed(pinning)); }

ChildRun runTitleToFirstPresent(Audio audio, const Pinning& pinning) {
    ChildOptions options = probed(pinning);
    // Removing the variable matters for the default device: a value inherited from the caller
    // would otherwise choose the driver.
    if (audio == Audio::Dummy) options.setEnv.push_back({"SDL_AUDIODRIVER", "dummy"});
    else options.unsetEnv.push_back("SDL_AUDIODRIVER");
    return runChild({GLOAMVALE_BIN, "--frames", "1", "--store", freshStore()}, options);
}

ChildRun runTitleTapToGame(double waitSeconds, const Pinning& pinning) {
    ChildOptions options = probed(pinning);
    options.setEnv.push_back({"SDL_AUDIODRIVER", "dummy"});
    // The new-game button's middle, in the title's 720x1280 canvas.
    options.tap = "0 -260 720 1280 " + std::to_string(waitSeconds);
    // The run's frames count whether they present or not: the wait, then a second and a half of the house.
    const long frames = std::lround((waitSeconds + 1.5) * 30);
    // A wait of 2 s gives (2 + 1.5) * 30 = 105 frames.
    return runChild({GLOAMVALE_BIN, "--frames", std::to_string(frames), "--store", freshStore()}, options);
}

ChildRun runScriptInWindow(const std::string& name, const std::string& script, bool fast, const Pinning& pinning) {
    static std::mutex scriptLock;
    static std::map<std::string, std::string> scripts;
    // Held over lookup, write and insertion, so two threads cannot write the same script at once.
    // It is released before the child starts, or runs could not go side by side.
    std::unique_lock<std::mutex> lock(scriptLock);
    auto found = scripts.find(name);
    if (found == scripts.end()) {
        const fs::path file = fs::path(scratchFolder("script-" + name)) / (name + ".gv");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a child reads it. A later call with the same name plays this text, whatever script it
        // passes.
        std::ofstream(file) << script;
        found = scripts.emplace(name, file.string()).first;
    }
    const std::string file = found->second;
    lock.unlock();
    ChildOptions options = probed(pinning);
    options.fast = fast;
    options.keepErrorOutput = true;
    return runChild({GLOAMVALE_BIN, "--script", file}, options);
}

std::string wholeGameWalks(int walks) {
    std::string script;
    // The literals are joined at compile time, so WHOLE_GAME_SCRIPT must be a string literal. Two
    // walks give two include lines, zero an empty script.
    for (int i = 0; i < walks; ++i) script += "include " WHOLE_GAME_SCRIPT "\n";
    return script;
}

ChildRun runHeadlessWholeGame() { return runChild({GLOAMVALE_BIN, "--headless", "--script", WHOLE_GAME_SCRIPT}); }

namespace {

double scriptGameSeconds(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    double seconds = 0;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string verb, value;
        words >> verb >> value;
        // Waits round up to whole frames at 30 a second: 0.11 s is 3.3 frames, so 4 are counted.
        // The small subtraction keeps a product a hair above a whole number from costing an extra
        // frame.
        if (verb == "wait") seconds += std::ceil(std::stod(value) * 30 - 1e-6) / 30;
        else if (verb == "frames") seconds += std::stod(value) / 30;
        else if (verb == "include") seconds += scriptGameSeconds((fs::path(path).parent_path() / value).string());
    }
    return seconds;
}

}  // namespace

double wholeGameSeconds() { return scriptGameSeconds(WHOLE_GAME_SCRIPT); }

LookAheadMisses lookAheadMisses(const ChildRun& run) {
    static const std::string kReport = "look-ahead: ";
    LookAheadMisses misses;
    // The last report in the output counts. Without one, reported stays false, which tells a
    // missing report from one with zero misses.
    const size_t at = run.errorOutput.rfind(kReport);
    if (at == std::string::npos) return misses;
    std::istringstream report(run.errorOutput.substr(at + kReport.size()));
    std::string line;
    // Only the rest of the report's own line is parsed for the two counts; the indented lines
    // directly after it are the pictures, stored without their two leading spaces.
    std::getline(report, line);
    misses.reported = std::sscanf(line.c_str(), "%zu pictures rasterised in the frame that showed them, %zu waited for", &misses.rasterised,
                                  &misses.waitedFor) == 2;
    while (std::getline(report, line) && line.rfind("  ", 0) == 0) misses.pictures.push_back(line.substr(2));
    return misses;
}

}  // namespace gv::bench
