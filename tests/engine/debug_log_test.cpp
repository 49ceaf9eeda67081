#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>

#include "platform/debug_log.h"

namespace gv {
namespace {

// A long session logs a banner at every scene load; only the recent lines may stay in memory.
TEST(DebugLog, KeepsOnlyTheMostRecentLines) {
    setDebugLogEcho(false);
    const size_t extra = 10;
    for (size_t i = 0; i < kDebugLogKeptLines + extra; ++i) debugLog("line " + std::to_string(i));
    setDebugLogEcho(true);
    const auto& lines = debugLogLines();
    ASSERT_EQ(lines.size(), kDebugLogKeptLines);
    EXPECT_EQ(lines.front(), "line " + std::to_string(extra));
    EXPECT_EQ(lines.back(), "line " + std::to_string(kDebugLogKeptLines + extra - 1));
}

// The sound device's opener logs from its own thread while the game logs and reads the lines.
TEST(DebugLog, LinesFromTwoThreadsAreAllKept) {
    setDebugLogEcho(false);
    const size_t before = debugLogLines().size();
    const int each = 500;
    std::thread other([&] {
        for (int i = 0; i < each; ++i) debugLog("from the other thread");
    });
    size_t seen = 0;
    for (int i = 0; i < each; ++i) {
        debugLog("from this thread");
        seen = std::max(seen, debugLogLines().size());  // reading while the other thread writes
    }
    other.join();
    setDebugLogEcho(true);
    const auto lines = debugLogLines();
    const size_t expected = std::min(before + 2 * each, kDebugLogKeptLines);
    EXPECT_EQ(lines.size(), expected);
    EXPECT_EQ(std::count(lines.end() - 2 * each, lines.end(), "from the other thread"), each);
}

}  // namespace
}  // namespace gv
