#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace gv
