#include "game_runs.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "scratch_folder.h"

namespace gv::bench {

namespace fs = std::filesystem;

ChildRun runBareWindow() {
    ChildOptions options;
    options.probe = true;
    return runChild({BARE_WINDOW_BIN}, options);
}

ChildRun runTitleToFirstPresent(Audio audio) {
    ChildOptions options;
    options.probe = true;
    if (audio == Audio::Dummy) options.setEnv.push_back({"SDL_AUDIODRIVER", "dummy"});
    else options.unsetEnv.push_back("SDL_AUDIODRIVER");
    // A save file of its own, so the player's save is never touched and every start is the same.
    const std::string store = scratchFolder("title-store") + "/save.db";
    return runChild({GLOAMVALE_BIN, "--frames", "1", "--store", store}, options);
}

ChildRun runScriptInWindow(const std::string& name, const std::string& script, bool fast) {
    static std::map<std::string, std::string> folders;
    auto found = folders.find(name);
    if (found == folders.end()) {
        const fs::path folder = scratchFolder("assets-" + name);
        for (const char* part : {"scenes", "art", "audio", "settings.yaml"})
            fs::create_symlink(fs::path(GLOAMVALE_ASSETS) / part, folder / part);
        std::ofstream(folder / "demo.gv") << script;
        found = folders.emplace(name, folder.string()).first;
    }
    ChildOptions options;
    options.probe = true;
    options.fast = fast;
    return runChild({GLOAMVALE_BIN, "--demo", "--assets", found->second}, options);
}

std::string wholeGameWalks(int walks) {
    std::string script;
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
        if (verb == "wait") seconds += std::ceil(std::stod(value) * 30 - 1e-6) / 30;
        else if (verb == "frames") seconds += std::stod(value) / 30;
        else if (verb == "include") seconds += scriptGameSeconds((fs::path(path).parent_path() / value).string());
    }
    return seconds;
}

}  // namespace

double wholeGameSeconds() { return scriptGameSeconds(WHOLE_GAME_SCRIPT); }

}  // namespace gv::bench
