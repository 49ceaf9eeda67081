/*
 * Plays a script of commands against a running Engine and counts the checks that pass and fail.
 * runScript() makes one Driver, which reads the file into lines and looks up each line's first
 * word in the table of commands(); that row calls the method for the verb, and the help text is
 * built from the same table. A failed check is counted and the script goes on, while a ScriptError
 * or a game's exception ends the run with status 2. Commands that run game code first mark the end
 * of the recorded sounds, so `expect sound` hears only what followed.
 */
#include "app/script_driver.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <span>
#include <sstream>
#include <string_view>
#include <utility>

#include "app/script_parser.h"
#include "app/tree_dump.h"
#include "platform/adverts.h"
#include "platform/debug_log.h"
#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/renderer.h"
#include "platform/scene.h"

namespace gv {

namespace {

// An included script stopped with an error that it has already reported.
struct IncludedScriptStopped {};

// The most frames one command may run: about nine hours of play, far past any script's need,
// and a bound on how long a mistyped number can keep a run going.
constexpr long long kMostFrames = 1000000;
// Bounds the number before tapAt() narrows it to float. A point between the canvas edge and this
// limit is a failed check; one beyond the limit is a script error.
constexpr double kLargestTapCoordinate = 1e9;
// The most taps one `repeat` runs: the longest run of one tap in the walkthrough is 12.
constexpr long long kMostRepeats = 10000;
// At a watcher's pace (the demo) a tap comes this long after the tap before it, the game's own
// frames between them counted: long enough to see what a tap did, shorter in a run of the same tap
// (one puzzle's dial turned round), and a hold at the end before the window closes.
constexpr double kWatcherPauseSeconds = 1.2;
constexpr double kWatcherRepeatPauseSeconds = 0.5;
constexpr double kWatcherClosingSeconds = 3.0;

// For messages only, since comparisons use the numbers themselves. The stream's default of six
// significant digits applies, so 1234567 reads as 1.23457e+06.
std::string formatNumber(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

std::string formatPoint(Vec2 p) { return "(" + formatNumber(p.x) + ", " + formatNumber(p.y) + ")"; }

// `repeat` is left out because it calls atCheckpoint itself after each tap, and `include` because
// the lines of the included file are tested here one by one.
bool isCheckpoint(const std::string& verb) { return verb == "tap" || verb == "tapat" || verb == "frames" || verb == "wait"; }

// One Driver serves the whole run: included files run inside it, so the counts, the sound mark and
// the line limit carry across them. Only path_ and line_ change with the file, and they must name
// the running line, because each report begins with them.
class Driver {
public:
    Driver(const std::string& path, DriverContext& context) : path_(path), c_(context) {}

    // Returns 0 when no check failed, 1 when at least one did, and 2 when the script could not be
    // read or an error stopped it. A closed window is no error: the status then comes from the
    // checks made so far.
    int run() {
        std::vector<ScriptLine> lines;
        ScriptReadError error;
        if (!readScriptFile(path_, lines, error)) {
            line_ = error.line;
            if (error.line == 0) std::printf("%s\n", printable(path_ + ": cannot read the script (" + error.message + ")").c_str());
            else report(error.message);
            std::printf("0 passed, 0 failed\n");
            return 2;
        }
        bool finished = runLines(lines);
        // The last sight holds a while before the window closes.
        if (finished && c_.watcherPace && engine().scene() != nullptr)
            finished = reportingErrors([&] { runFrames(engine().stage().framesIn(kWatcherClosingSeconds) - framesSinceTap_); });
        std::printf("%d passed, %d failed\n", passed_, failed_);
        std::fflush(stdout);
        // A stop outranks the counts: a run with three failed checks and then a script error
        // returns 2, not 1.
        if (!finished) return 2;
        return failed_ > 0 ? 1 : 0;
    }

private:
    // Runs the commands of one script file. False when a script error stopped the run; the error
    // has been reported by then with the file and line it came from.
    bool runLines(const std::vector<ScriptLine>& lines) {
        for (const ScriptLine& line : lines) {
            // Set before the command runs, so that an error thrown anywhere below it is reported
            // against this line.
            line_ = line.number;
            const bool ran = reportingErrors([&] {
                countLineRun();
                runCommand(line.words, line.text);
                // Reached only if the command did not throw; a tap that merely failed its check
                // still counts as a checkpoint. Inside an include, path_ is the included file.
                if (c_.atCheckpoint && isCheckpoint(line.words[0])) c_.atCheckpoint(path_ + ":" + std::to_string(line_));
            });
            if (!ran) return false;
            // The window was closed. This still returns true, and inside an include the outer loop
            // then finds stopped_ set and breaks as well.
            if (stopped_) break;
        }
        return true;
    }

    // Runs `step`; false when an error stopped it, reported by then with the line it came from.
    template <class Step>
    bool reportingErrors(Step&& step) {
        // An included file's error is reported where it happened, so its catch is empty and only
        // passes the stop on. Each outer level does the same, and one mistake prints one line
        // however deep the includes go.
        try {
            step();
            return true;
        } catch (const IncludedScriptStopped&) {
        } catch (const ScriptError& e) {
            report(e.message);
        } catch (const SceneError& e) {
            report(std::string("scene error: ") + e.what());
        } catch (const std::exception& e) {
            report(std::string("the game stopped with an error: ") + e.what());
        }
        return false;
    }

    // Each file may be small and include the next a hundred times: count every line run, and
    // every tap a `repeat` runs as a line of its own.
    void countLineRun() {
        // Counted before the test, so exactly kMostLinesRun lines may run and the next one throws.
        if (++linesRun_ > kMostLinesRun)
            throw ScriptError{"the run has gone past " + std::to_string(kMostLinesRun) +
                              " lines, includes counted: does an include repeat without end?"};
    }

    // `repeat N tap ...`: the tap N times, each a check of its own, as N lines of it would be. A
    // tap that fails runs nothing and no frame passes, so every later one would fail the same
    // way: the first failure is reported once, saying which taps failed, and the rest count as
    // failed without being tried.
    void repeat(const std::vector<std::string>& w) {
        // Looks only as far as the tap's verb. tap() and tapAt() count the remaining words, so
        // `repeat 3 tap` is refused there.
        if (w.size() < 3 || (w[2] != "tap" && w[2] != "tapat"))
            throw ScriptError{"expected 'repeat N tap HANDLER', 'repeat N tap @NODE' or 'repeat N tapat X Y'"};
        const long long times = wholeNumberIn(w[1], "repeat", 1, kMostRepeats);
        // The tap's words alone, as if it stood on its own line. At a watcher's pace this also
        // makes the second and later taps equal to previousTap_, which gives them the shorter
        // pause.
        const std::vector<std::string> once(w.begin() + 2, w.end());
        for (long long i = 1; i <= times; ++i) {
            // runLines() has already counted the `repeat` line, which stands for the first tap:
            // `repeat 5` counts as five lines.
            if (i > 1) countLineRun();
            const int failedBefore = failed_;
            {
                // The block ends the hold before the report below, and the destructor ends it too
                // when the tap throws.
                const HeldFailure hold(*this);
                if (once[0] == "tap") tap(once);
                else tapAt(once);
            }
            if (c_.atCheckpoint) c_.atCheckpoint(path_ + ":" + std::to_string(line_));
            if (failed_ == failedBefore) continue;
            // check() has already counted tap i, so only those after it are added. With `repeat 5`
            // failing at tap 3, two have passed, check() adds one failure and this adds 5 - 3 = 2,
            // and the report says "taps 3 to 5 of 5". A failure at tap 5 adds nothing.
            failed_ += static_cast<int>(times - i);
            const std::string which =
                i == times ? "tap " + std::to_string(i) : "taps " + std::to_string(i) + " to " + std::to_string(times);
            report(heldFailure_ + " (" + which + " of " + std::to_string(times) + ")");
            return;
        }
    }

    // `include FILE`: the commands of FILE run here, as if written in place. A relative path is
    // taken from the folder of the script that names it, so a walkthrough can be cut into parts.
    void include(const std::string& name) {
        // Tested before the file is read. The first script runs at depth 0, so sixteen includes
        // may be open at once and a seventeenth is refused.
        if (includeDepth_ >= kMaxIncludeDepth)
            throw ScriptError{"includes nest deeper than " + std::to_string(kMaxIncludeDepth) + ": does a script include itself?"};
        std::filesystem::path target(name);
        // path_ is the file being run now, not the one the run began with, so an include within an
        // include starts from its own folder.
        if (target.is_relative()) target = std::filesystem::path(path_).parent_path() / target;
        std::vector<ScriptLine> lines;
        ScriptReadError error;
        // A file that cannot be opened is the fault of the `include` line, so this throws while
        // path_ and line_ still point there. A bad line within the file is handled below, against
        // the included file.
        if (!readScriptFile(target.string(), lines, error) && error.line == 0)
            throw ScriptError{"cannot read the included script " + target.string() + " (" + error.message + ")"};
        // From here on reports name the included file. The outer pair is kept in locals, so that
        // nested includes each restore their own.
        const std::string outerPath = std::exchange(path_, target.string());
        const int outerLine = std::exchange(line_, error.line);
        if (error.line != 0) {
            // A file with one unreadable line runs none of its commands, not even those before
            // that line.
            report(error.message);
            path_ = outerPath;
            line_ = outerLine;
            throw IncludedScriptStopped{};
        }
        ++includeDepth_;
        // runLines() turns the errors it catches into false, so the depth, path and line are put
        // back before the stop is passed on. Without path_ restored, the caller's later lines
        // would be reported against the wrong file.
        const bool finished = runLines(lines);
        --includeDepth_;
        path_ = outerPath;
        line_ = outerLine;
        if (!finished) throw IncludedScriptStopped{};
    }

    // Everything the script wrote is shown escaped: a stray byte is seen, not sent to the terminal.
    void report(const std::string& message) {
        std::printf("%s\n", printable(path_ + ":" + std::to_string(line_) + ": " + message).c_str());
    }

    // Callers build both texts before the call, whether or not the check passes, so whatever
    // describes `found` must also work when nothing is wrong. A failure does not throw: the caller
    // carries on and must itself avoid acting on what failed.
    void check(bool ok, const std::string& expected, const std::string& found) {
        if (ok) {
            ++passed_;
        } else {
            ++failed_;
            const std::string failure = "expected " + expected + ", found " + found;
            if (holdFailure_) heldFailure_ = failure;
            else report(failure);
        }
    }

    // The count includes the verb: `frames N` is two words.
    void needWords(const std::vector<std::string>& words, size_t count, std::string_view form) {
        if (words.size() != count) throw ScriptError{"expected '" + std::string(form) + "'"};
    }

    Engine& engine() { return *c_.engine; }

    // Throws rather than returning null. Some commands call it just for that, as a guard before
    // they use the engine.
    Scene& scene() {
        if (engine().scene() == nullptr) throw ScriptError{"no scene is loaded yet: start one first"};
        return *engine().scene();
    }

    // An unknown name stops the script, even under `expect hidden`, where a misspelt node would
    // otherwise seem to be properly out of sight.
    Node& node(const std::string& name) {
        Node* n = scene().find(name);
        if (n == nullptr) throw ScriptError{"no node named '" + name + "' in scene " + scene().name()};
        return *n;
    }

    // Commands that run game code clear what was heard before them.
    void beginGameCode() { soundsSeen_ = c_.sounds->size(); }

    // A count of zero or less runs nothing, which pauseBeforeTap() relies on. Once afterFrame
    // returns false, stopped_ stays set and later calls run no frames either.
    void runFrames(long long count) {
        for (long long i = 0; i < count && !stopped_; ++i) {
            engine().runFrame();
            ++framesSinceTap_;
            if (c_.afterFrame && !c_.afterFrame()) stopped_ = true;
        }
    }

    // At a watcher's pace, runs the frames still owed before the tap `words` may come.
    void pauseBeforeTap(const std::vector<std::string>& words) {
        if (!c_.watcherPace) return;
        // Compares the whole tap: two different handlers in a row get the longer pause.
        const bool again = words == previousTap_;
        // Frames that `wait` or `frames` ran since the last tap count towards the pause. If the
        // pause is 36 frames and 20 have run, 16 are owed; if 50 have run the result is -14 and
        // the tap comes at once.
        const long long owed = engine().stage().framesIn(again ? kWatcherRepeatPauseSeconds : kWatcherPauseSeconds) - framesSinceTap_;
        runFrames(owed);
        previousTap_ = words;
        framesSinceTap_ = 0;
    }

public:
    using Words = std::vector<std::string>;
    // One row per form a script may write: what the usage and docs/driver.md list, in their order.
    // A command runs only through its rows, so none can be run that is not listed here.
    struct Command {
        // Must begin with the verb as a script writes it, since verb() cuts it from here.
        std::string_view form;
        std::string_view note;  // a word on what it does, where the form does not say
        // Null marks a further form of a verb whose code is given in another row.
        void (*run)(Driver&, const Words&, const std::string& text);
        // With no space in the form, find() gives npos and the whole form is the verb, as for
        // `dump`.
        std::string_view verb() const { return form.substr(0, form.find(' ')); }
    };

    // Public because scriptCommandsText() and scriptCommandForms() read it too. A new verb needs
    // at least one row with a function; rows with null alone would show in the help but be refused
    // as unknown.
    static std::span<const Command> commands() {
        static const Command table[] = {
            {"start title|game|continue", "load the title, or the game with the continue flag off / on",
             [](Driver& d, const Words& w, const std::string&) { d.start(w); }},
            {"tap HANDLER", "tap a shown button bound to HANDLER where it is topmost",
             [](Driver& d, const Words& w, const std::string&) { d.tap(w); }},
            {"tap @NODE", "tap the named node where it is topmost", nullptr},
            {"tapat X Y", "tap a point of the canvas, origin at its centre, y up",
             [](Driver& d, const Words& w, const std::string&) { d.tapAt(w); }},
            {"frames N", "run N frames", [](Driver& d, const Words& w, const std::string&) { d.frames(w); }},
            {"wait S", "run S seconds of frames", [](Driver& d, const Words& w, const std::string&) { d.wait(w); }},
            {"expect shown|hidden|active|inactive NODE", "shown in the scene / not shown / own flag on / off",
             [](Driver& d, const Words& w, const std::string& text) { d.expect(w, text); }},
            {"expect field NAME VALUE", "a controller field (flags 0/1, numbers to 1e-4)", nullptr},
            {"expect store KEY VALUE", "a value of the key-value store", nullptr},
            {"expect sound CLIP", "a clip played since the last command that ran game code", nullptr},
            {"expect nosound", "no clip played since then", nullptr},
            {"expect running|notrunning SEQ", "a timed sequence has / has no running instance", nullptr},
            {"expect scene NAME", "the current scene", nullptr},
            {"expect log TEXT", "some debug-log line so far contains TEXT", nullptr},
            {"expect requests KIND N", "N adverts of KIND asked for since the scene was loaded", nullptr},
            {"expect reachable|unreachable HANDLER", "whether tap HANDLER would reach it now", nullptr},
            {"set FIELD VALUE", "set a controller field (test set-up)", [](Driver& d, const Words& w, const std::string&) { d.set(w); }},
            {"store KEY VALUE", "set a store value (test set-up)", [](Driver& d, const Words& w, const std::string&) { d.store(w); }},
            {"show NODE", "switch its own flag on", [](Driver& d, const Words& w, const std::string&) { d.showOrHide(w); }},
            {"hide NODE", "switch its own flag off", [](Driver& d, const Words& w, const std::string&) { d.showOrHide(w); }},
            {"advert KIND loaded|failed|closed|reward", "the scripted advert service answers",
             [](Driver& d, const Words& w, const std::string&) { d.advert(w); }},
            {"screenshot FILE.png", "save the current frame",
             [](Driver& d, const Words& w, const std::string& text) { d.screenshot(w, text); }},
            {"dump", "print the shown tree", [](Driver& d, const Words& w, const std::string&) { d.dump(w); }},
            {"include FILE", "run another script in place, its path taken from this one's folder",
             [](Driver& d, const Words& w, const std::string&) { d.includeCommand(w); }},
            {"repeat N tap HANDLER|@NODE", "the tap N times, each a check",
             [](Driver& d, const Words& w, const std::string&) { d.repeat(w); }},
            {"repeat N tapat X Y", "the same for a point of the canvas", nullptr},
        };
        return table;
    }

private:
    // The first row of a verb runs it; its other rows are further forms the same code reads.
    void runCommand(const Words& w, const std::string& text) {
        // `tap @NODE` has no function, so it is passed over and the `tap HANDLER` row runs it;
        // tap() then tells the two apart by the @.
        for (const Command& command : commands())
            if (command.verb() == w[0] && command.run != nullptr) return command.run(*this, w, text);
        throw ScriptError{"unknown command '" + w[0] + "'"};
    }

    void frames(const Words& w) {
        needWords(w, 2, "frames N");
        // Read before the sound mark moves, so a bad count changes nothing. `frames 0` is allowed:
        // it runs no frame but still forgets the sounds heard so far.
        const long long n = wholeNumberIn(w[1], "frames", 0, kMostFrames);
        beginGameCode();
        runFrames(n);
    }

    void wait(const Words& w) {
        needWords(w, 2, "wait SECONDS");
        // The frame limit as seconds: at 30 frames a second, 1000000 / 30 is about 33333.
        const double longest = static_cast<double>(kMostFrames) / engine().stage().framesPerSecond;
        // The bounds are left open here so that the two tests below can refuse a number in words
        // of their own.
        const double s = numberIn(w[1], "wait", -HUGE_VAL, HUGE_VAL);
        if (s < 0) throw ScriptError{"wait must not be negative, found '" + w[1] + "'"};
        if (s > longest) throw ScriptError{"wait must be at most " + formatNumber(longest) + " seconds, found '" + w[1] + "'"};
        beginGameCode();
        runFrames(engine().stage().framesIn(s));
    }

    void includeCommand(const Words& w) {
        needWords(w, 2, "include FILE");
        include(w[1]);
    }

    void store(const Words& w) {
        needWords(w, 3, "store KEY VALUE");
        // The range check makes the cast to int lossless.
        const int v = static_cast<int>(wholeNumberIn(w[2], "store value", INT_MIN, INT_MAX));
        // A refused write stops the script instead of counting as a failed check, because the
        // lines after it depend on the value.
        if (!c_.store->setInt(w[1], v)) throw ScriptError{"the store refused the write: " + c_.store->lastError()};
    }

    void showOrHide(const Words& w) {
        needWords(w, 2, w[0] + " NODE");
        // Sets the node's own flag only, so a node switched on inside a hidden parent can be
        // active and still not shown.
        node(w[1]).setActive(w[0] == "show");
    }

    void dump(const Words& w) {
        needWords(w, 1, "dump");
        std::fputs(dumpShownTree(scene()).c_str(), stdout);
    }

    void start(const std::vector<std::string>& w) {
        needWords(w, 2, "start title|game|continue");
        auto it = c_.game->starts.find(w[1]);
        if (it == c_.game->starts.end()) throw ScriptError{"unknown start '" + w[1] + "' (title, game or continue)"};
        // Marked before the start function runs, so that sounds played while it sets the scene up
        // can be expected afterwards.
        beginGameCode();
        it->second(engine());
        // A new scene is a fresh sight: its first tap waits the whole pause.
        framesSinceTap_ = 0;
        // Empty words equal no tap, so even the same button tapped again after a start gets the
        // longer pause.
        previousTap_.clear();
    }

    // Called only once a check has passed. The mark is set here, after the watcher's pause, so
    // sounds from the pause's frames are not taken for the tap's.
    void tapPoint(Vec2 p) {
        beginGameCode();
        engine().tap(p);
    }

    void tap(const std::vector<std::string>& w) {
        needWords(w, 2, "tap HANDLER or tap @NODE");
        // Refuses a tap with no scene before the pause can run any frames.
        scene();
        // Comes before the point is looked up, because the pause runs the game and a button may
        // move, hide or be covered meanwhile.
        pauseBeforeTap(w);
        // The window closed during the pause: the tap is counted neither as passed nor as failed.
        if (stopped_) return;
        if (w[1][0] == '@') {
            const std::string name = w[1].substr(1);
            Node& target = node(name);
            auto point = engine().pointOnNode(target);
            check(point.has_value(), "node " + name + " reachable by a tap", whyUnreachable(target));
            if (point) tapPoint(*point);
            return;
        }
        // A name the scene does not know is a mistake in the script and stops it. A known handler
        // that cannot be reached now is a failed check.
        if (!engine().hasHandler(w[1])) throw ScriptError{"no handler named '" + w[1] + "' in scene " + scene().name()};
        auto point = engine().pointReachingHandler(w[1]);
        check(point.has_value(), "handler " + w[1] + " reachable by a tap", whyHandlerUnreachable(w[1]));
        if (point) tapPoint(*point);
    }

    void tapAt(const std::vector<std::string>& w) {
        needWords(w, 3, "tapat X Y");
        scene();
        pauseBeforeTap(w);
        if (stopped_) return;
        const Vec2 p{static_cast<float>(numberIn(w[1], "x", -kLargestTapCoordinate, kLargestTapCoordinate)),
                     static_cast<float>(numberIn(w[2], "y", -kLargestTapCoordinate, kLargestTapCoordinate))};
        const Stage& stage = engine().stage();
        const bool inside = stage.onCanvas(p);
        // The origin is the centre, so a 720 by 1280 canvas is described as (-360..360,
        // -640..640). Only the position is checked: a tap that lands on nothing still passes.
        check(inside,
              "a point on the canvas (" + formatNumber(-stage.canvas.x / 2) + ".." + formatNumber(stage.canvas.x / 2) + ", " +
                  formatNumber(-stage.canvas.y / 2) + ".." + formatNumber(stage.canvas.y / 2) + ")",
              formatPoint(p));
        if (inside) tapPoint(p);
    }

    // Climbs from the node towards the root and names the nearest one whose own flag is off. The
    // texts begin with "it " to follow "found", and whyHandlerUnreachable() cuts off exactly those
    // three characters.
    static std::string whyHidden(const Node& target) {
        for (const Node* n = &target; n != nullptr; n = n->parent())
            if (!n->activeSelf()) return n == &target ? "it hidden" : "it inside hidden " + n->name();
        return "it shown";
    }

    // Gives the first reason that fits: hidden, then without area, then covered. It is also called
    // for nodes that can be reached, and check() then drops the text.
    std::string whyUnreachable(const Node& target) {
        if (!target.shownInScene()) return whyHidden(target);
        // A node without area may still have children with some, so it is called untappable only
        // when it has none.
        if (target.size().x <= 0 || target.size().y <= 0) {
            if (target.children().empty()) return "it has no area to tap";
        }
        // Only the centre is looked at, so the node named is the one on top there; others may
        // cover the rest.
        const Vec2 centre = target.worldTransform().apply({0, 0});
        if (const Node* top = engine().tappableAt(centre)) return "it covered by " + top->name();
        return "it covered or off the canvas";
    }

    std::string whyHandlerUnreachable(const std::string& handler) {
        std::string why = "no shown button bound to it";
        // Several buttons may share a handler. The reason of a shown one replaces whatever was
        // found before, while a hidden one is used only if nothing else has been. A button `play`
        // inside a hidden `menu` gives "its button play inside hidden menu".
        scene().forEach([&](Node& n) {
            if (n.handler() != handler) return;
            if (n.shownInScene()) why = whyUnreachable(n);
            else if (why == "no shown button bound to it") why = "its button " + n.name() + " " + whyHidden(n).substr(3);
        });
        return why;
    }

    void expect(const std::vector<std::string>& w, const std::string& text) {
        if (w.size() < 2) throw ScriptError{"expect needs what to expect"};
        const std::string& what = w[1];
        if (what == "shown" || what == "hidden" || what == "active" || what == "inactive") {
            needWords(w, 3, "expect " + what + " NODE");
            Node& n = node(w[2]);
            // `shown` and `active` are asked separately because they can differ: a node with its
            // own flag on is not shown while a parent is hidden.
            const bool shown = n.shownInScene();
            const bool active = n.activeSelf();
            if (what == "shown") check(shown, w[2] + " shown", whyHidden(n));
            if (what == "hidden") check(!shown, w[2] + " hidden", "it shown");
            if (what == "active") check(active, w[2] + " active (own flag on)", "its own flag off");
            if (what == "inactive") check(!active, w[2] + " inactive (own flag off)", "its own flag on");
            return;
        }
        if (what == "field") return expectField(w);
        if (what == "store") {
            needWords(w, 4, "expect store KEY VALUE");
            const long long want = wholeNumberIn(w[3], "store value", INT_MIN, INT_MAX);
            const int got = c_.store->getInt(w[2], 0);
            check(got == want, "store " + w[2] + " = " + w[3], std::to_string(got));
            return;
        }
        if (what == "sound") {
            needWords(w, 3, "expect sound CLIP");
            bool heard = false;
            // Starts at the mark, not at the first sound of the run. A music track that started
            // counts as heard, under its file name without folder and ending; a stop does not.
            for (size_t i = soundsSeen_; i < c_.sounds->size(); ++i)
                if ((*c_.sounds)[i].kind != SoundEvent::Kind::MusicStop && soundName((*c_.sounds)[i]) == w[2]) heard = true;
            check(heard, "sound " + w[2], describeSounds());
            return;
        }
        if (what == "nosound") {
            needWords(w, 2, "expect nosound");
            // Clips only: the music track going on again is the track, not a sound of the game's.
            const std::string clips = describeSounds(/*clipsOnly=*/true);
            // "nothing" is what describeSounds() returns for an empty list, so the two words must
            // stay the same.
            check(clips == "nothing", "no sound", clips);
            return;
        }
        if (what == "running" || what == "notrunning") {
            needWords(w, 3, "expect " + what + " SEQUENCE");
            const bool running = engine().sequenceRunning(w[2]);
            // One comparison serves both forms: it holds when the sequence runs and `running` was
            // asked, or when it does not and `notrunning` was.
            check(running == (what == "running"), "sequence " + w[2] + (what == "running" ? " running" : " not running"),
                  running ? "it running" : "it not running");
            return;
        }
        if (what == "scene") {
            needWords(w, 3, "expect scene NAME");
            check(engine().sceneName() == w[2], "scene " + w[2],
                  engine().sceneName().empty() ? "no scene" : "scene " + engine().sceneName());
            return;
        }
        if (what == "log") {
            // Taken from the line's text, not its words, so the spacing inside TEXT is kept.
            // "expect" does not contain "log", so the first match is the keyword itself.
            const size_t at = text.find("log");
            std::string wanted = text.substr(at + 3);
            wanted.erase(0, wanted.find_first_not_of(" \t"));
            // Also drops the carriage return of a file with Windows line ends. With nothing left,
            // find_last_not_of() gives npos, and npos + 1 wraps to 0, which erases from the start
            // and leaves the string empty for the test below.
            wanted.erase(wanted.find_last_not_of(" \t\r") + 1);
            if (wanted.empty()) throw ScriptError{"expected 'expect log TEXT'"};
            // Searches the log from its beginning: unlike the sounds, it has no mark that commands
            // move forward.
            bool seen = false;
            for (const std::string& line : debugLogLines())
                if (line.find(wanted) != std::string::npos) seen = true;
            check(seen, "a log line containing '" + wanted + "'",
                  debugLogLines().empty() ? "no log lines" : "last line '" + debugLogLines().back() + "'");
            return;
        }
        if (what == "requests") {
            needWords(w, 4, "expect requests KIND N");
            AdvertKind kind;
            if (!parseAdvertKind(w[2], kind)) throw ScriptError{"unknown advert kind '" + w[2] + "' (banner, interstitial or rewarded)"};
            const long long want = wholeNumberIn(w[3], "requests", 0, INT_MAX);
            const int got = c_.adverts->loadRequests(kind);
            check(got == want, std::to_string(want) + " " + w[2] + " requests", std::to_string(got));
            return;
        }
        if (what == "reachable" || what == "unreachable") {
            needWords(w, 3, "expect " + what + " HANDLER");
            scene();
            // Without this, `expect unreachable` would pass for a misspelt handler.
            if (!engine().hasHandler(w[2])) throw ScriptError{"no handler named '" + w[2] + "' in scene " + scene().name()};
            const bool reachable = engine().pointReachingHandler(w[2]).has_value();
            if (what == "reachable") check(reachable, w[2] + " reachable", whyHandlerUnreachable(w[2]));
            else check(!reachable, w[2] + " unreachable", "it reachable");
            return;
        }
        throw ScriptError{"unknown expectation '" + what + "'"};
    }

    // Returns the engine's own entry, which holds a pointer to the controller's variable, so
    // writing through it changes the live game.
    FieldRef& field(const std::string& name) {
        scene();
        FieldRef* ref = engine().field(name);
        if (ref == nullptr) throw ScriptError{"no field named '" + name + "' in scene " + scene().name()};
        return *ref;
    }

    void expectField(const std::vector<std::string>& w) {
        needWords(w, 4, "expect field NAME VALUE");
        FieldRef& ref = field(w[2]);
        const std::string& want = w[3];
        // Text is compared exactly, with no tolerance or trimming, and shown in quotes so that
        // stray spaces can be seen.
        if (auto* text = std::get_if<std::string*>(&ref)) {
            check(**text == want, w[2] + " = " + want, "'" + **text + "'");
            return;
        }
        const double wanted = parseFieldNumber(ref, want);
        double got = 0;
        std::visit(
            [&](auto* p) {
                // std::visit compiles this for each type a field can have, and a string does not
                // convert to double. Strings have already returned above.
                if constexpr (!std::is_same_v<decltype(p), std::string*>) got = static_cast<double>(*p);
            },
            ref);
        // Only floats get a tolerance: 0.1 stored as a float differs from the double 0.1 by about
        // 1.5e-9 and would fail an exact test. Flags and ints fit a double exactly.
        const bool ok = std::holds_alternative<float*>(ref) ? std::fabs(got - wanted) <= 1e-4 : got == wanted;
        check(ok, w[2] + " = " + want, formatNumber(got));
    }

    double parseFieldNumber(const FieldRef& ref, const std::string& word) {
        if (std::holds_alternative<bool*>(ref)) {
            if (word == "1" || word == "true") return 1;
            if (word == "0" || word == "false") return 0;
            throw ScriptError{"a flag is 0 or 1, found '" + word + "'"};
        }
        // Checked against the field's own type, so that setting it converts without loss.
        if (std::holds_alternative<int*>(ref)) return static_cast<double>(wholeNumberIn(word, "field value", INT_MIN, INT_MAX));
        return numberIn(word, "field value", -FLT_MAX, FLT_MAX);
    }

    void set(const std::vector<std::string>& w) {
        needWords(w, 3, "set FIELD VALUE");
        FieldRef& ref = field(w[1]);
        if (auto* text = std::get_if<std::string*>(&ref)) {
            **text = w[2];
            return;
        }
        // Parsed in full before the write, so a bad word leaves the field as it was.
        const double v = parseFieldNumber(ref, w[2]);
        // The string case matches no branch and has been dealt with above. A new field type needs
        // its own branch here, or `set` would quietly leave it unwritten.
        std::visit(
            [&](auto* p) {
                using T = std::remove_pointer_t<decltype(p)>;
                if constexpr (std::is_same_v<T, bool>) *p = v != 0;
                else if constexpr (std::is_same_v<T, int>) *p = static_cast<int>(v);
                else if constexpr (std::is_same_v<T, float>) *p = static_cast<float>(v);
            },
            ref);
    }

    void advert(const std::vector<std::string>& w) {
        needWords(w, 3, "advert KIND loaded|failed|closed|reward");
        AdvertKind kind;
        if (!parseAdvertKind(w[1], kind)) throw ScriptError{"unknown advert kind '" + w[1] + "' (banner, interstitial or rewarded)"};
        // A misspelt answer stops the script here; a valid one that the service turns down is a
        // failed check below.
        if (w[2] != "loaded" && w[2] != "failed" && w[2] != "closed" && w[2] != "reward")
            throw ScriptError{"unknown advert answer '" + w[2] + "' (loaded, failed, closed or reward)"};
        beginGameCode();
        std::string error;
        if (!c_.adverts->answer(kind, w[2], error)) {
            // Counted directly, not through check(), because this command is an action: an
            // accepted answer adds nothing to the passed count.
            ++failed_;
            report("expected a " + w[1] + " advert to answer " + w[2] + ", found " + error);
            return;
        }
        // Reached only after an accepted answer. What the game does in this call is finished
        // before the next line of the script runs.
        engine().deliverAdvertNotifications();
    }

    void screenshot(const std::vector<std::string>& w, const std::string& text) {
        if (w.size() < 2) throw ScriptError{"expected 'screenshot FILE.png'"};
        // Taken from the line's text so that the name may contain spaces; 10 is the length of
        // "screenshot". A relative path starts at the working directory, not at the script's
        // folder as for `include`.
        std::string file = text.substr(text.find("screenshot") + 10);
        file.erase(0, file.find_first_not_of(" \t"));
        file.erase(file.find_last_not_of(" \t\r") + 1);
        // Made at the first screenshot and kept for later ones, so a script that takes none pays
        // nothing for it.
        if (!offscreen_) {
            const Vec2 canvas = engine().stage().canvas;
            offscreen_ = std::make_unique<OffscreenTarget>(static_cast<int>(canvas.x), static_cast<int>(canvas.y));
            renderer_ = std::make_unique<Renderer>(offscreen_->renderer(), *c_.art);
        }
        renderer_->beginFrame();
        renderer_->drawScene(scene());
        // Drawn after the scene, so that the advert lies on top of it.
        if (const Scene* overlay = c_.adverts->overlay()) renderer_->drawScene(*overlay);
        std::string error;
        const std::filesystem::path parent = std::filesystem::path(file).parent_path();
        std::error_code ec;
        // A failure here is not looked at: the save below then fails and reports the file.
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
        if (!renderer_->saveScreenshot(file, error)) throw ScriptError{"cannot save screenshot " + file + ": " + error};
    }

    // Clips by their name; the music track by its file name without the folder and ending.
    static std::string soundName(const SoundEvent& e) {
        if (e.kind == SoundEvent::Kind::OneShot) return e.clip;
        return std::filesystem::path(e.clip).stem().string();
    }

    std::string describeSounds(bool clipsOnly = false) const {
        std::string heard;
        for (size_t i = soundsSeen_; i < c_.sounds->size(); ++i) {
            const SoundEvent& e = (*c_.sounds)[i];
            if (e.kind == SoundEvent::Kind::MusicStop) continue;
            if (clipsOnly && e.kind != SoundEvent::Kind::OneShot) continue;
            heard += (heard.empty() ? "" : ", ") + soundName(e);
        }
        return heard.empty() ? "nothing" : heard;
    }

    std::string path_;
    // Held by reference and must outlive the driver. The engine, game, store, adverts, art and
    // sounds are used without a null test by the commands that need them; afterFrame and
    // atCheckpoint may be left empty.
    DriverContext& c_;
    int line_ = 0;
    int passed_ = 0;
    int failed_ = 0;
    // Set when afterFrame asks to stop, and not cleared again during the run.
    bool stopped_ = false;
    int includeDepth_ = 0;
    static constexpr int kMaxIncludeDepth = 16;
    long long linesRun_ = 0;
    // While a `repeat` runs, a failed check's line is kept for it to report once, with the count.
    struct HeldFailure {
        explicit HeldFailure(Driver& d) : driver(d) { driver.holdFailure_ = true; }
        ~HeldFailure() { driver.holdFailure_ = false; }
        // A copy would end the hold early, when it was destroyed.
        HeldFailure(const HeldFailure&) = delete;
        HeldFailure& operator=(const HeldFailure&) = delete;
        Driver& driver;
    };
    bool holdFailure_ = false;
    std::string heldFailure_;
    // An index into the sound list, not an iterator, because the list grows while the game runs.
    size_t soundsSeen_ = 0;
    // The watcher's pace: frames run since the last tap (or start), and that tap's words.
    long long framesSinceTap_ = 0;
    std::vector<std::string> previousTap_;
    std::unique_ptr<OffscreenTarget> offscreen_;
    // Draws through offscreen_'s renderer, so it is declared after it and therefore destroyed
    // first.
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace

std::string scriptCommandsText() {
    std::string text = "script commands (--headless --script FILE), one a line, # starts a comment:\n";
    for (const Driver::Command& command : Driver::commands()) {
        std::string line = "  " + std::string(command.form);
        // Pads the form to column 46, so the notes line up: "  dump" is 6 characters and gets 40
        // spaces. A form too long for that gets a single space.
        if (!command.note.empty()) line += std::string(line.size() < 46 ? 46 - line.size() : 1, ' ') + std::string(command.note);
        text += line + "\n";
    }
    return text;
}

std::vector<std::string> scriptCommandForms() {
    std::vector<std::string> forms;
    for (const Driver::Command& command : Driver::commands()) forms.emplace_back(command.form);
    return forms;
}

// Each call starts from fresh counts. The sound mark starts at 0, so sounds already in the
// context's list count as heard until a command moves it.
int runScript(const std::string& path, DriverContext& context) {
    Driver driver(path, context);
    return driver.run();
}

}  // namespace gv
