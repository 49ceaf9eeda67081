#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/whole_file.h"

namespace gv {

// How large a script may be. Far above any walkthrough, low enough that a wrong file named by
// mistake (a log, a device, a picture) is refused at once instead of read into memory.
constexpr std::size_t kLargestScriptBytes = largestFileBytes(FileKind::Script);
constexpr std::size_t kLongestScriptLine = 4096;
// The most command lines one run of the driver executes, every include's lines counted each time
// it runs: the longest of ours, the whole-game walkthrough, runs under 500.
constexpr long long kMostLinesRun = 100000;

// A line that cannot be run at all: the script is wrong, not the game.
struct ScriptError {
    std::string message;
};

// One line of a script that says something: its words, and its text without the comment.
struct ScriptLine {
    int number = 0;  // counted from 1
    std::string text;
    std::vector<std::string> words;
};

// Why a script could not be read. `line` is 0 when it is about the whole file.
struct ScriptReadError {
    int line = 0;
    std::string message;
};

// Splits script text into its lines, skipping a UTF-8 byte-order mark, blank lines and comments.
bool parseScript(std::string_view text, std::vector<ScriptLine>& lines, ScriptReadError& error);

// Reads and splits a script file. It must be a regular file of at most kLargestScriptBytes.
bool readScriptFile(const std::string& path, std::vector<ScriptLine>& lines, ScriptReadError& error);

// A number word, checked before it is converted: `what` names it in the message of the
// ScriptError thrown when it is not a number or is outside [lowest, highest].
double numberIn(const std::string& word, std::string_view what, double lowest, double highest);
long long wholeNumberIn(const std::string& word, std::string_view what, long long lowest, long long highest);

// The text with every byte that is not printable UTF-8 written as \xNN, and control and
// direction-changing characters as \u{NNNN}: what a script says is shown, never obeyed by the terminal.
std::string printable(std::string_view text);

}  // namespace gv
