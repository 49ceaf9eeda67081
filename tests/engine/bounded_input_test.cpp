// No file the game reads can hang it or fill its memory: each must be a regular file under the cap
// of its kind, and YAML may not stand for more than it can afford to walk.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/whole_file.h"
#include "platform/yaml_text.h"
#include "testbed_run.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "gv-bounded-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    fs::path root_;
};

// What a hostile or mistaken file can be, made at `path`.
enum class Trap { NamedPipe, LinkToZeroes, Folder, OneBytePastTheCap, Missing };

void makeTrap(Trap trap, const fs::path& path, FileKind kind) {
    std::error_code ec;
    fs::remove_all(path, ec);
    switch (trap) {
        case Trap::NamedPipe: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
        case Trap::LinkToZeroes: fs::create_symlink("/dev/zero", path); break;
        case Trap::Folder: fs::create_directory(path); break;
        case Trap::OneBytePastTheCap:
            // Sparse: costs no disk, and reads as zeroes.
            std::ofstream(path).close();
            fs::resize_file(path, largestFileBytes(kind) + 1);
            break;
        case Trap::Missing: break;
    }
}

struct TrapCase {
    Trap trap;
    const char* says;
};
const TrapCase kTraps[] = {
    {Trap::NamedPipe, "a named pipe, not a"}, {Trap::LinkToZeroes, "a character device, not a"},
    {Trap::Folder, "a folder, not a"},        {Trap::OneBytePastTheCap, "larger than"},
    {Trap::Missing, "no such file"},
};

using FileReading = TempFolder;

TEST_F(FileReading, EveryKindRefusesWhatIsNotARegularFileUnderItsCapWithoutWaiting) {
    const fs::path path = root_ / "file";
    for (FileKind kind : {FileKind::Scene, FileKind::Settings, FileKind::Art, FileKind::Sound, FileKind::Font, FileKind::Script}) {
        for (const TrapCase& c : kTraps) {
            SCOPED_TRACE(std::string(fileKindName(kind)) + ": " + c.says);
            makeTrap(c.trap, path, kind);
            std::string why, contents;
            EXPECT_FALSE(checkReadableFile(path.string(), kind, why));
            EXPECT_TRUE(contains(why, c.says)) << why;
            why.clear();
            EXPECT_FALSE(readWholeFile(path.string(), kind, contents, why));
            EXPECT_TRUE(contains(why, c.says)) << why;
            EXPECT_TRUE(contents.empty());
        }
    }
}

TEST_F(FileReading, AFileOfExactlyTheCapIsReadWhole) {
    const fs::path path = root_ / "settings.yaml";
    std::string bytes(largestFileBytes(FileKind::Settings), 'x');
    bytes.front() = 'a';
    bytes.back() = 'z';
    std::ofstream(path, std::ios::binary) << bytes;
    std::string contents, why;
    ASSERT_TRUE(readWholeFile(path.string(), FileKind::Settings, contents, why)) << why;
    EXPECT_TRUE(contents == bytes);
    // A link to a regular file is that file.
    fs::create_symlink(path, root_ / "link.yaml");
    EXPECT_TRUE(readWholeFile((root_ / "link.yaml").string(), FileKind::Settings, contents, why)) << why;
}

// ---------------------------------------------------------------------------------------------
// YAML aliases: each names a node written once, so a few lines can stand for billions of nodes.

// Level 0 a list of ten words; each next level a list of ten aliases of the one before.
std::string aliasBomb(int levels) {
    std::string text = "l0: &l0 [a, a, a, a, a, a, a, a, a, a]\n";
    for (int i = 1; i <= levels; ++i) {
        const std::string before = "*l" + std::to_string(i - 1);
        text += "l" + std::to_string(i) + ": &l" + std::to_string(i) + " [";
        for (int j = 0; j < 10; ++j) text += (j ? ", " : "") + before;
        text += "]\n";
    }
    return text;
}

TEST(YamlAliases, ExpandWithinABudgetAndNeverIntoThemselves) {
    struct Case {
        const char* what;
        std::string text;
        int refusedAtLine;  // 0: parsed
    };
    const Case cases[] = {
        // 10^5 words by the fifth line.
        {"an alias bomb of 30 levels", aliasBomb(30), 5},
        // 12,349 nodes, then 8 of 11,111 each.
        {"just past the budget", aliasBomb(3) + "more: [*l3, *l3, *l3, *l3, *l3, *l3, *l3, *l3]\n", 5},
        {"just within the budget", aliasBomb(3) + "more: [*l3, *l3, *l3, *l3, *l3, *l3, *l3]\n", 0},
        {"a node holding an alias of itself", "a: &self {b: *self}\n", 1},
        {"a list holding itself", "- &x [1, *x]\n", 1},
        {"anchor and star marks in plain text", "title: 'R&D *draft*'\nsum: 2*3&4\n", 0},
        {"an alias of a plain value", "speed: &s 2.5\nother: *s\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.refusedAtLine == 0) {
            EXPECT_NO_THROW(parseYaml(c.text));
            continue;
        }
        try {
            parseYaml(c.text);
            ADD_FAILURE() << "parsed";
        } catch (const YAML::ParserException& e) {
            EXPECT_EQ(e.mark.line + 1, c.refusedAtLine) << e.msg;
        }
    }
    const YAML::Node plain = parseYaml("speed: &s 2.5\nother: *s\n");
    EXPECT_EQ(plain["other"].as<std::string>(), "2.5");
}

// ---------------------------------------------------------------------------------------------
// The program: a trap where a file of the game should be stops it at once, with one line that
// names the file and what is wrong, and status 2.

using testing::ProgramRun;
using testing::runTestbed;

using TrappedAssets = TempFolder;

TEST_F(TrappedAssets, StopTheProgramWithOneLineNamingTheFile) {
    struct Case {
        const char* file;  // under the asset folder
        FileKind kind;
        bool playTheGame;                  // the test bed's game scene, through a script; else its title, for a frame
        const char* notRegular = nullptr;  // the loader's own words for what is not a regular file
    };
    const Case cases[] = {
        {"settings.yaml", FileKind::Settings, false}, {"scenes/testtitle.yaml", FileKind::Scene, false},
        {"audio/click.wav", FileKind::Sound, false},  {"art/room.svg", FileKind::Art, true, "not a file"},
        {"audio/music.wav", FileKind::Sound, true},
    };
    for (const Case& c : cases) {
        for (const TrapCase& t : kTraps) {
            if (t.trap == Trap::Missing) continue;  // a missing file is an older story, told elsewhere
            SCOPED_TRACE(std::string(c.file) + ": " + t.says);
            const fs::path assets = root_ / "assets";
            fs::remove_all(assets);
            fs::copy(GLOAMVALE_TESTBED_ASSETS, assets, fs::copy_options::recursive);
            makeTrap(t.trap, assets / c.file, c.kind);
            std::ofstream(root_ / "s.gv") << "start game\n";
            const std::string how = c.playTheGame ? "--script " + (root_ / "s.gv").string() : "--frames 1";
            const ProgramRun run = runTestbed("--headless --assets " + assets.string() + " " + how);
            EXPECT_EQ(run.status, 2) << run.output;
            EXPECT_TRUE(contains(run.output, c.file)) << run.output;
            const bool regular = t.trap == Trap::OneBytePastTheCap;
            EXPECT_TRUE(contains(run.output, !regular && c.notRegular ? c.notRegular : t.says)) << run.output;
            // The title's failure is the program's one line; a script also prints its tally.
            const size_t lines = static_cast<size_t>(std::count(run.output.begin(), run.output.end(), '\n'));
            EXPECT_EQ(lines, c.playTheGame ? 2u : 1u) << run.output;
        }
    }
}

}  // namespace
}  // namespace gv
