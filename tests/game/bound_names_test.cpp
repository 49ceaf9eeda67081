#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/game_controller.h"
#include "game/title/startscript.h"
#include "platform/script.h"

namespace gv {
namespace {

// Every name the two scene controllers bind, with its kind and, for the scalar fields, the value
// the field holds before the scene gives it one. Scene files and driver scripts (ours and the ones
// players' testers write) reach the game only through these names, so however the game's code is
// cut, this list must not change: bound_names.golden, beside this file, is the list as it was.
//
// The golden file's last section, "still bound twice", lists the names two units of the game
// scene both bind. Each name should belong to one unit; the list may shrink, never grow.
class RecordingBinder : public Binder {
public:
    std::vector<std::string> lines;
    std::map<std::string, int> timesBound;  // by kind and name; startsSequence is no binding

    void node(std::string_view name, Node*&) override { add("node", name); }
    void toggle(std::string_view name, Node*&) override { add("toggle", name); }
    void flag(std::string_view name, bool& field) override { add("flag", name, field ? "true" : "false"); }
    void integer(std::string_view name, int& field) override { add("integer", name, std::to_string(field)); }
    void number(std::string_view name, float& field) override {
        std::ostringstream value;
        value << field;
        add("number", name, value.str());
    }
    void text(std::string_view name, std::string& field) override { add("text", name, "\"" + field + "\""); }
    void clip(std::string_view name, Clip&) override { add("clip", name); }
    void soundPlayer(std::string_view name, SoundPlayer*&) override { add("soundPlayer", name); }
    void handler(std::string_view name, std::function<void()>) override { add("handler", name); }
    void sequence(std::string_view name, std::function<Sequence()>) override { add("sequence", name); }
    void startsSequence(std::string_view name) override { lines.push_back("startsSequence " + std::string(name)); }

private:
    void add(const std::string& kind, std::string_view name, const std::string& value = "") {
        std::string line = kind + " " + std::string(name);
        if (!value.empty()) line += " = " + value;
        lines.push_back(line);
        ++timesBound[kind + " " + std::string(name)];
    }
};

struct Recorded {
    std::set<std::string> bound;       // "<controller>: <kind> <name>[ = <default>]"
    std::set<std::string> boundTwice;  // "<controller>: <kind> <name>"
};

Recorded record() {
    const std::vector<std::pair<std::string, std::unique_ptr<Script>>> controllers = [] {
        std::vector<std::pair<std::string, std::unique_ptr<Script>>> made;
        made.emplace_back("gloamvalehomescript", gloamvale::makeGameController());
        made.emplace_back("startscript", std::make_unique<gloamvale::startscript>());
        return made;
    }();
    Recorded recorded;
    for (const auto& [name, script] : controllers) {
        RecordingBinder binder;
        script->bind(binder);
        for (const std::string& line : binder.lines) recorded.bound.insert(name + ": " + line);
        for (const auto& [what, times] : binder.timesBound)
            if (times > 1) recorded.boundTwice.insert(name + ": " + what);
    }
    return recorded;
}

struct Golden {
    std::set<std::string> bound;
    std::set<std::string> stillBoundTwice;
};

const std::filesystem::path kGoldenFile = std::filesystem::path(__FILE__).parent_path() / "bound_names.golden";

// Lines of "<controller>: ...", then a line "still bound twice:" and more of them; # starts a comment.
Golden readGolden() {
    std::ifstream in(kGoldenFile);
    Golden golden;
    std::set<std::string>* section = &golden.bound;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (line == "still bound twice:") {
            section = &golden.stillBoundTwice;
            continue;
        }
        section->insert(line);
    }
    return golden;
}

std::vector<std::string> missingFrom(const std::set<std::string>& from, const std::set<std::string>& what) {
    std::vector<std::string> missing;
    std::set_difference(what.begin(), what.end(), from.begin(), from.end(), std::back_inserter(missing));
    return missing;
}

std::string listed(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

// What the controllers bind now, in the golden file's form, for whoever must see the difference.
void writeActual(const Recorded& recorded) {
    std::ofstream out("bound_names.actual");
    for (const std::string& line : recorded.bound) out << line << "\n";
    out << "still bound twice:\n";
    for (const std::string& line : recorded.boundTwice) out << line << "\n";
}

TEST(BoundNames, EveryControllerBindsExactlyTheNamesKindsAndDefaultsItAlwaysHas) {
    const Recorded recorded = record();
    writeActual(recorded);
    const Golden golden = readGolden();
    ASSERT_FALSE(golden.bound.empty()) << "cannot read " << kGoldenFile;
    EXPECT_TRUE(missingFrom(recorded.bound, golden.bound).empty())
        << "no longer bound, or bound with another kind or default:" << listed(missingFrom(recorded.bound, golden.bound));
    EXPECT_TRUE(missingFrom(golden.bound, recorded.bound).empty())
        << "bound now, and never before:" << listed(missingFrom(golden.bound, recorded.bound));
}

TEST(BoundNames, NoNameJoinsThoseTwoUnitsBindTwice) {
    const Recorded recorded = record();
    EXPECT_TRUE(missingFrom(readGolden().stillBoundTwice, recorded.boundTwice).empty())
        << "bound twice now, and not before (give the name to one unit):"
        << listed(missingFrom(readGolden().stillBoundTwice, recorded.boundTwice));
}

}  // namespace
}  // namespace gv
