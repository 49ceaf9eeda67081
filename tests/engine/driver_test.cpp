/*
 * Runs the test bed as a separate program and judges it by exit status and printed text: 0 when
 * the checks passed, 1 when a check failed, 2 when a script, file or command line stopped the run.
 * The script tests write a script into a temporary folder and play it headless, while the command
 * line tests hand arguments and environment straight to runTestbed. Two tests also call into the
 * driver directly, to check how it escapes text and which command forms it lists. Tables pair an
 * input with the text it must print, so a reworded message in the driver has to be changed here as
 * well.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "app/script_driver.h"
#include "app/script_parser.h"
#include "engine_fixture.h"
#include "testbed_run.h"

namespace gv {
namespace {

using testing::TempAssets;

using testing::ProgramRun;
using testing::runTestbed;

// GoogleTest builds a new fixture for each test, so scripts left by one test can't reach another.
// Within a test, play() replaces s.gv but leaves other files alone, which lets included scripts be
// written once and used by several runs. The fixed name s.gv is what the expected FILE:LINE
// messages quote.
struct ScriptRun : ::testing::Test {
    TempAssets folder;
    ProgramRun play(const std::string& script) {
        folder.write("s.gv", script);
        return runTestbed("--headless --script " + folder.path() + "/s.gv");
    }
};

// The match is a literal substring, so expected texts may leave out the folder in front of a file
// name, and a trailing newline in the expected text pins the end of the line.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(ScriptRun, ScriptErrorsStopWithStatusTwoAndNameTheLine) {
    struct Case {
        const char* script;
        const char* says;
    };
    // Each element is spelled Case{...} so that the braced list has a type to deduce; the loop
    // keeps that list alive until it ends.
    for (const Case c :
         {Case{"start game\njump high\n", "s.gv:2: unknown command 'jump'"},
          Case{"start game\nexpect shown nosuchnode\n", "s.gv:2: no node named 'nosuchnode'"},
          Case{"start game\nframes many\n", "s.gv:2: frames must be a number, found 'many'"},
          Case{"start game\nwait -1\n", "s.gv:2: wait must not be negative"},
          Case{"start game\nset speed fast\n", "s.gv:2: field value must be a number, found 'fast'"},
          Case{"start game\nset nosuchfield 1\n", "s.gv:2: no field named 'nosuchfield'"},
          Case{"start game\ntap nosuchtap\n", "s.gv:2: no handler named 'nosuchtap'"},
          Case{"start somewhere\n", "s.gv:1: unknown start 'somewhere'"}, Case{"expect shown door\n", "s.gv:1: no scene is loaded yet"},
          Case{"start game\nexpect field opened maybe\n", "s.gv:2: a flag is 0 or 1, found 'maybe'"},
          Case{"start game\nadvert poster loaded\n", "s.gv:2: unknown advert kind 'poster'"}}) {
        const ProgramRun run = play(c.script);
        EXPECT_EQ(run.status, 2) << c.script << run.output;
        EXPECT_TRUE(contains(run.output, c.says)) << c.script << "\n" << run.output;
    }
}

// A failed check is recorded and the next line still runs, so one run can report several failures.
// Status 1 tells this apart from a script that was stopped.
TEST_F(ScriptRun, FailedChecksAreReportedAndCountedAndTheScriptGoesOn) {
    const ProgramRun run = play(
        "start game\nexpect field taps 5   # wrong on purpose\nexpect scene testbed\n"
        "tap doortap\nexpect reachable doortap\nexpect sound chime\n");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_TRUE(contains(run.output, "s.gv:2: expected taps = 5, found 0")) << run.output;
    EXPECT_TRUE(contains(run.output, "s.gv:5: expected doortap reachable, found it covered by curtain")) << run.output;
    EXPECT_TRUE(contains(run.output, "s.gv:6: expected sound chime, found click")) << run.output;
    EXPECT_TRUE(contains(run.output, "2 passed, 3 failed\n")) << run.output;
}

// A tap must reach its button as a player's finger would; the handler is not called behind the
// screen's back. With the hall hidden, the tap is the one failure, and the two passes prove that
// its handler neither counted a tap nor played a sound.
TEST_F(ScriptRun, AnUnreachableTapFailsAndRunsNothing) {
    const ProgramRun run = play("start game\nframes 1\nhide hall\ntap doortap\nexpect field taps 0\nexpect nosound\n");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_TRUE(contains(run.output, "s.gv:4: expected handler doortap reachable by a tap, found its button door inside hidden hall"))
        << run.output;
    EXPECT_TRUE(contains(run.output, "2 passed, 1 failed")) << run.output;
}

// Covers a comment on its own line, an empty line, a line of spaces and comments after a command.
// The count stays at 1 because `start game` is not a check.
TEST_F(ScriptRun, CommentsAndBlankLinesAreIgnored) {
    const ProgramRun run = play("# a comment\n\nstart game   # trailing\n   \nexpect field greeting hello # also here\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(contains(run.output, "1 passed, 0 failed")) << run.output;
}

// An include acts on the same running game as the script around it, and its messages carry the
// included file's own name and line numbers. The later cases check that an include which goes
// wrong stops the whole run, not just the included file.
TEST_F(ScriptRun, IncludedScriptsRunInPlaceAndNameTheirOwnLines) {
    folder.write("parts/open.gv", "tap doortap\nexpect field taps 9   # wrong on purpose\n");
    folder.write("parts/broken.gv", "expect field taps 1\njump high\n");
    folder.write("parts/loop.gv", "include loop.gv\n");
    // Files of a few kilobytes, each including the next a hundred times: 2,010,100 lines, and
    // 10^20 with six more files.
    for (int level = 0; level < 3; ++level) {
        // These files nest only four deep, well under the limit of 16, so the depth limit can't
        // catch them. Only the count of lines over the whole run does.
        std::string text;
        for (int i = 0; i < 100; ++i) text += "include bomb" + std::to_string(level + 1) + ".gv\n";
        folder.write("parts/bomb" + std::to_string(level) + ".gv", text);
    }
    folder.write("parts/bomb3.gv", "frames 0\n");

    const ProgramRun run = play("start game\ninclude parts/open.gv\nexpect field taps 1\n");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_TRUE(contains(run.output, "parts/open.gv:2: expected taps = 9, found 1")) << run.output;
    EXPECT_TRUE(contains(run.output, "2 passed, 1 failed")) << run.output;

    struct Case {
        const char* script;
        const char* says;
    };
    // The last line of each script expects 7 taps, which would fail and print s.gv:3 if it ran, so
    // the absence of that text proves the stop. In broken.gv a failed check comes before the
    // unknown command, and status 2 must win over status 1.
    for (const Case c : {Case{"start game\ninclude parts/broken.gv\nexpect field taps 7\n", "parts/broken.gv:2: unknown command 'jump'"},
                         Case{"start game\ninclude parts/missing.gv\nexpect field taps 7\n", "s.gv:2: cannot read the included script"},
                         Case{"start game\ninclude parts/loop.gv\nexpect field taps 7\n", "includes nest deeper than 16"},
                         Case{"start game\ninclude parts/bomb0.gv\nexpect field taps 7\n",
                              ".gv:1: the run has gone past 100000 lines, includes counted"}}) {
        const ProgramRun stopped = play(c.script);
        EXPECT_EQ(stopped.status, 2) << c.script << stopped.output;
        EXPECT_TRUE(contains(stopped.output, c.says)) << c.script << "\n" << stopped.output;
        EXPECT_FALSE(contains(stopped.output, "s.gv:3")) << "nothing after the stop runs: " << stopped.output;
    }
}

// `repeat N tap ...` plays as N lines of the tap: each one a check, a failure reported once with
// the taps it covers, and a bad count or a command that is not a tap stopping the script.
TEST_F(ScriptRun, RepeatedTapsCountAsChecksAndAFailingRunIsReportedOnce) {
    struct Case {
        std::string script;
        int status;
        std::string says;  // the whole of the report's FILE:LINE line, or the last line
    };
    std::string pastTheLimit = "start game\n";
    for (int i = 0; i < 11; ++i) pastTheLimit += "repeat 10000 tap redtap\n";
    // Three taps and one field check give 4 passed. For `repeat 4 tap doortap` the first tap
    // passes and draws the curtain, so the report covers taps 2 to 4; when just one tap fails the
    // wording changes to the singular, as in `tap 2 of 2`. The accepted counts run from 1 to
    // 10000, so 0 and 10001 test both edges.
    const Case cases[] = {
        {"start game\nrepeat 3 tap redtap\nexpect field taps 3\n", 0, "4 passed, 0 failed\n"},
        {"start game\nrepeat 2 tap @cornerbutton\nrepeat 1 tap redtap\nexpect field taps 3\n", 0, "4 passed, 0 failed\n"},
        {"start game\nrepeat 4 tap doortap\nexpect field taps 1\n", 1,
         "s.gv:2: expected handler doortap reachable by a tap, found it covered by curtain (taps 2 to 4 of 4)\n"},
        {"start game\nrepeat 2 tap doortap\n", 1,
         "s.gv:2: expected handler doortap reachable by a tap, found it covered by curtain (tap 2 of 2)\n"},
        {"start game\nhide hall\nrepeat 3 tap @cornerbutton\nexpect field taps 0\n", 1,
         "s.gv:3: expected node cornerbutton reachable by a tap, found it inside hidden hall (taps 1 to 3 of 3)\n"},
        {"start game\nrepeat 2 tapat 500 0\n", 1, "found (500, 0) (taps 1 to 2 of 2)\n"},
        {"start game\nrepeat 0 tap redtap\n", 2, "s.gv:2: repeat must be from 1 to 10000, found '0'\n"},
        {"start game\nrepeat 10001 tap redtap\n", 2, "s.gv:2: repeat must be from 1 to 10000, found '10001'\n"},
        {"start game\nrepeat 2.5 tap redtap\n", 2, "s.gv:2: repeat must be a whole number from 1 to 10000, found '2.5'\n"},
        {"start game\nrepeat tap redtap\n", 2, "s.gv:2: expected 'repeat N tap HANDLER', 'repeat N tap @NODE' or 'repeat N tapat X Y'\n"},
        {"start game\nrepeat 3 frames 1\n", 2, "s.gv:2: expected 'repeat N tap HANDLER', 'repeat N tap @NODE' or 'repeat N tapat X Y'\n"},
        {"start game\nrepeat 3 tap nosuchtap\n", 2, "s.gv:2: no handler named 'nosuchtap' in scene testbed\n"},
        {"start game\nrepeat 3 tap redtap extra\n", 2, "s.gv:2: expected 'tap HANDLER or tap @NODE'\n"},
        {pastTheLimit, 2, "s.gv:11: the run has gone past 100000 lines, includes counted"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = play(c.script);
        // The script that passes the line limit is long, so only its start goes into a failure
        // message.
        const std::string shown = c.script.substr(0, 80);
        EXPECT_EQ(run.status, c.status) << shown << "\n" << run.output;
        EXPECT_TRUE(contains(run.output, c.says)) << shown << "\n" << run.output;
        // One report for a failing run, however many taps it covers.
        const size_t place = run.output.find(".gv:");
        // A run without failures prints no FILE:LINE at all, so there is nothing to search past.
        // Otherwise a second `.gv:` would mean that the repeated tap was reported more than once.
        if (place != std::string::npos) {
            EXPECT_EQ(run.output.find(".gv:", place + 1), std::string::npos) << run.output;
        }
    }
    // One report line must not shrink the totals: each failed tap still counts. The first tap and
    // the field check pass, taps 2 to 4 fail, hence 2 passed and 3 failed. Under the hidden hall
    // all three taps fail and only the field check passes.
    const ProgramRun failing = play("start game\nrepeat 4 tap doortap\nexpect field taps 1\n");
    EXPECT_TRUE(contains(failing.output, "2 passed, 3 failed\n")) << failing.output;
    const ProgramRun hidden = play("start game\nhide hall\nrepeat 3 tap @cornerbutton\nexpect field taps 0\n");
    EXPECT_TRUE(contains(hidden.output, "1 passed, 3 failed\n")) << hidden.output;
}

// Every number is checked against what it becomes before it is converted, and every file a
// script names must be a script: a regular file of a sane size with sane lines.
TEST_F(ScriptRun, NumbersAndFilesOutOfRangeStopTheScriptAtTheirLine) {
    // One byte over the size limit, and made of newlines only, so that no single line is too long
    // and the size alone must cause the refusal.
    folder.write("parts/huge.gv", std::string(kLargestScriptBytes + 1, '\n'));
    folder.write("parts/long.gv", "frames 1\nframes " + std::string(kLongestScriptLine, '1') + "\n");
    struct Case {
        std::string script;
        std::string says;
    };
    // 1e300 still fits a double and is refused by the range, while 1e400 overflows even a double
    // and is refused as not being a number. 3e9 is past a 32-bit int and 1e39 past a float. The
    // comment line is 4097 bytes, so the length limit applies to comments too. /dev/zero would
    // never end if it were read, and /dev/full accepts an open but fails the write.
    const Case cases[] = {
        {"start game\nframes 1e300\n", "s.gv:2: frames must be from 0 to 1000000, found '1e300'"},
        {"start game\nframes 2.5\n", "s.gv:2: frames must be a whole number from 0 to 1000000"},
        {"start game\nwait 1e300\n", "s.gv:2: wait must be at most"},
        {"store saved1 1e10\n", "s.gv:1: store value must be from -2147483648 to 2147483647, found '1e10'"},
        {"start game\nexpect store saved1 1e10\n", "s.gv:2: store value must be from -2147483648 to 2147483647"},
        {"start game\nset taps 3e9\n", "s.gv:2: field value must be from -2147483648 to 2147483647, found '3e9'"},
        {"start game\nexpect field taps -3e9\n", "s.gv:2: field value must be from -2147483648"},
        {"start game\nset speed 1e39\n", "s.gv:2: field value must be from"},
        {"start game\nexpect requests banner 1e19\n", "s.gv:2: requests must be from 0 to 2147483647, found '1e19'"},
        {"start game\ntapat 1e300 0\n", "s.gv:2: x must be from"},
        {"start game\nframes 1e400\n", "s.gv:2: frames must be a number, found '1e400'"},
        {"include .\n", "s.gv:1: cannot read the included script"},
        {"include /dev/zero\n", "s.gv:1: cannot read the included script /dev/zero (a character device, not a script file)"},
        {"include parts/huge.gv\n", "larger than 1048576 bytes"},
        {"start game\ninclude parts/long.gv\n", "parts/long.gv:2: the line is longer than 4096 bytes"},
        {"start game\n#" + std::string(kLongestScriptLine, 'x') + "\n", "s.gv:2: the line is longer than 4096 bytes"},
        {"start game\nscreenshot /dev/full\n", "s.gv:2: cannot save screenshot /dev/full"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = play(c.script);
        EXPECT_EQ(run.status, 2) << c.script.substr(0, 80) << "\n" << run.output;
        EXPECT_TRUE(contains(run.output, c.says)) << c.script.substr(0, 80) << "\n" << run.output;
    }
}

// Editors may put the three-byte UTF-8 mark before the first command, where it would otherwise
// become part of the word `start`. Other odd bytes are not dropped: they stay in the unknown
// command and are shown in a readable form.
TEST_F(ScriptRun, AByteOrderMarkIsSkippedAndStrayBytesAreShownEscaped) {
    const ProgramRun marked = play("\xEF\xBB\xBFstart game\nexpect scene testbed\n");
    EXPECT_EQ(marked.status, 0) << marked.output;
    EXPECT_TRUE(contains(marked.output, "1 passed, 0 failed")) << marked.output;

    // The zero byte is added as a char because a string literal would be cut off there when
    // converted. The last bytes form the terminal sequence that clears the screen, which must not
    // reach a user's terminal from an error message.
    const ProgramRun stray = play(std::string("start game\nju") + '\0' + "mp\x01\xff\x1b[2J\n");
    EXPECT_EQ(stray.status, 2) << stray.output;
    EXPECT_TRUE(contains(stray.output, "s.gv:2: unknown command 'ju\\x00mp\\x01\\xFF\\x1B[2J'")) << stray.output;
    // Finding the escaped form is not enough, since the raw bytes could be printed elsewhere in
    // the output as well.
    for (char raw : {'\0', '\x01', '\xff', '\x1b'}) EXPECT_EQ(stray.output.find(raw), std::string::npos) << int(raw);
}

// What the screen shows is escaped too, but text that is printable stays as it is.
TEST(ScriptParser, PrintableKeepsTextAndEscapesTheRest) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"plain words", "plain words"},
        {"\xE3\x81\x8A\xE3\x81\xB0\xE3\x81\x91", "\xE3\x81\x8A\xE3\x81\xB0\xE3\x81\x91"},  // Japanese stays
        {std::string("a\0b", 3), "a\\x00b"},
        {"\xC0\xAF", "\\xC0\\xAF"},           // an overlong '/'
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},  // a lone surrogate
        {"\xE3\x81", "\\xE3\\x81"},           // cut short
        {"\xC2\x85", "\\u{0085}"},            // a C1 control
        {"\xE2\x80\xAE"
         "evil",
         "\\u{202E}evil"},  // right-to-left override
        {"tab\there", "tab\\x09here"},
    };
    for (const Case& c : cases) EXPECT_EQ(printable(c.text), c.shown);
}

// The driver's table is the one list of commands: `--help` prints it, and docs/driver.md's list
// of them (the backquoted forms between "The commands are" and "`#` starts a comment") must name
// the same forms in the same order, so neither can drift from what the driver runs.
TEST(ScriptCommands, TheDriversPageAndTheHelpListTheDriversOwnTable) {
    const std::vector<std::string> table = scriptCommandForms();
    std::ifstream in(GLOAMVALE_DRIVER_DOC);
    ASSERT_TRUE(in) << GLOAMVALE_DRIVER_DOC;
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Both phrases are anchors in the page, so rewording either one there fails this test. The end
    // is searched from the start phrase onward, and both are asserted before substr, which would
    // throw on a start of npos.
    const size_t from = page.find("The commands are ");
    const size_t to = page.find("`#` starts a comment", from);
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    const std::string list = page.substr(from, to - from);
    std::vector<std::string> listed;
    // The capture group leaves out the backquotes. The section stops just before the quoted `#`,
    // so that one is not taken for a command.
    const std::regex quoted("`([^`]+)`");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), quoted); it != std::sregex_iterator(); ++it) listed.push_back((*it)[1]);
    EXPECT_EQ(listed, table) << "docs/driver.md's command list and the driver's table differ";

    const ProgramRun help = runTestbed("--help");
    EXPECT_EQ(help.status, 0) << help.output;
    // The newline and two spaces require each form to start its own line of the help; text after
    // the form is allowed.
    for (const std::string& form : table) EXPECT_TRUE(contains(help.output, "\n  " + form)) << form << "\n" << help.output;
}

// Mistakes on the command line are answered with one line that names the problem, and status 2,
// the same status a bad script gives. The newline count catches a usage text or a second message
// printed alongside.
TEST(CommandLine, BadInvocationsSayWhatIsWrongAndExitTwo) {
    TempAssets folder;
    struct Case {
        std::string arguments;
        const char* says;
    };
    for (const Case& c :
         {Case{"--headless --script /no/such/script.gv", "no script file /no/such/script.gv"},
          Case{"--headless --frames 1 --store " + folder.path(), "is a folder, not a save file"},
          Case{"--bogus", "unknown option '--bogus'"}, Case{"--headless", "--headless needs --script FILE, --demo or --frames N"},
          Case{"--frames lots", "--frames needs a whole number"},
          Case{"--demo --script x.gv", "--demo plays the walkthrough: it takes no --script"},
          Case{"--headless --frames 1 --assets /no/such/folder", "no asset folder at /no/such/folder"}}) {
        const ProgramRun run = runTestbed(c.arguments);
        EXPECT_EQ(run.status, 2) << c.arguments << "\n" << run.output;
        EXPECT_TRUE(contains(run.output, c.says)) << c.arguments << "\n" << run.output;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << "one line: " << run.output;
    }
}

// Without a display the window says so in one line and exits 2, whether SDL is pointed at X11 or
// left to choose a driver by itself (it would otherwise fall back to one that draws nowhere).
TEST(CommandLine, WithoutADisplayTheWindowSaysSoInOneLineAndExitsTwo) {
    // The second setting removes SDL_VIDEODRIVER altogether, so SDL makes the choice; the first
    // forces X11 with no display to connect to. The dummy audio driver keeps sound devices out of
    // the result.
    for (const char* environment : {"-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy",
                                    "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy"}) {
        const ProgramRun run = runTestbed("--frames 1", environment);
        EXPECT_EQ(run.status, 2) << environment << "\n" << run.output;
        EXPECT_TRUE(contains(run.output, "no display")) << environment << "\n" << run.output;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << environment << "\n" << run.output;
    }
}

// A driver the user names is honoured, even one that draws nowhere. (Its EGL libraries keep
// allocations to the end on purpose: no leak check for that program.)
TEST(CommandLine, AVideoDriverTheUserNamesIsHonoured) {
    const ProgramRun run = runTestbed(
        "--frames 3", "-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0");
    EXPECT_EQ(run.status, 0) << run.output;
}

// A scene the loader refuses stops the program with status 2 and the loader's own file:line,
// whether it is the first scene or one reached later from a script.
TEST(CommandLine, ABrokenSceneStopsWithItsFileAndLine) {
    TempAssets broken;
    // Works on a copy so that the shared assets stay untouched. The iterator visits a folder
    // before its contents, so each file's parent already exists when the file is copied.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GLOAMVALE_TESTBED_ASSETS)) {
        const std::filesystem::path to = broken.path() / std::filesystem::relative(entry.path(), GLOAMVALE_TESTBED_ASSETS);
        if (entry.is_directory()) std::filesystem::create_directories(to);
        else std::filesystem::copy_file(entry.path(), to, std::filesystem::copy_options::overwrite_existing);
    }
    for (const char* scene : {"testtitle", "testbed"}) {
        std::ifstream in(broken.path() + "/scenes/" + scene + ".yaml");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The text is read completely before write() truncates the same file. The added lines are
        // a YAML entry whose key is a list, which the loader refuses because it wants a plain word
        // as key.
        broken.write(std::string("scenes/") + scene + ".yaml", text + "? [a, b]\n: 1\n");
    }
    broken.write("s.gv", "start game\n");
    struct Case {
        std::string arguments;
        std::string says;
    };
    // The first run fails on the title scene as the program opens, with the scene file's name in
    // the message. In the second the script asks for the scene, so the message starts with the
    // script's own line.
    for (const Case& c : {Case{"--headless --frames 1", "testtitle.yaml:"},
                          Case{"--headless --script " + broken.path() + "/s.gv", "s.gv:1: scene error: "}}) {
        const ProgramRun run = runTestbed(c.arguments + " --assets " + broken.path());
        EXPECT_EQ(run.status, 2) << c.arguments << "\n" << run.output;
        EXPECT_TRUE(contains(run.output, c.says)) << run.output;
        EXPECT_TRUE(contains(run.output, "plain word")) << run.output;
    }
}

// The demo plays the program's walkthrough (the test bed's: tests/testbed/demo.gv) at a watcher's
// pace: its checks of the frames between taps pass only so, headless and in a window (here cut
// short by a frame limit). In a window an ordinary script plays at the game's pace, as the walk
// benchmark plays the whole game.
TEST(CommandLine, TheDemoPlaysTheWalkthroughAtAWatchersPaceAndAWindowPlaysScripts) {
    const std::string window = "-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0";
    struct Case {
        std::string arguments;
        std::string environment;
        const char* says;
    };
    // The headless demo must reach all 14 checks. With a limit of 40 frames only the first 2 are
    // reached, and being cut short still counts as success. The middle case plays an ordinary
    // script in a window, without --demo.
    for (const Case& c : {Case{"--headless --demo", "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy", "14 passed, 0 failed"},
                          Case{"--script " GLOAMVALE_TESTBED_ASSETS "/../scripts/sequence_timing.gv", window, "11 passed, 0 failed"},
                          Case{"--demo --frames 40", window, "2 passed, 0 failed"}}) {
        const ProgramRun run = runTestbed(c.arguments, c.environment);
        EXPECT_EQ(run.status, 0) << c.arguments << "\n" << run.output;
        EXPECT_TRUE(contains(run.output, c.says)) << c.arguments << "\n" << run.output;
    }
}

// With a frame limit and no script there are no checks to count, so the exit status alone shows
// that the title ran and closed properly.
TEST(CommandLine, HeadlessFramesRunTheTitleAndExitCleanly) {
    const ProgramRun run = runTestbed("--headless --frames 10");
    EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace
}  // namespace gv
