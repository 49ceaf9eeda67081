// A damaged save file is kept aside with its side files, and a kill at any step of that move
// leaves the next run with the whole set under one name and a sound fresh save.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "platform/debug_log.h"
#include "platform/key_value_store.h"
#include "platform/save_file_aside.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

using testing::readBytes;
using testing::writeBytes;

// The kept names in `folder`, each with the suffixes found beside it ("" for the database).
std::map<std::string, std::set<std::string>> keptSets(const fs::path& folder) {
    std::map<std::string, std::set<std::string>> sets;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().string();
        if (name.find(".corrupt-") == std::string::npos) continue;
        std::string suffix;
        for (const char* s : kSaveSideSuffixes) {
            if (name.ends_with(s)) suffix = s;
        }
        sets[name.substr(0, name.size() - suffix.size())].insert(suffix);
    }
    return sets;
}

struct KillCase {
    const char* name;
    std::vector<std::string> sides;  // the side files the damaged save has
};
void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

class KilledMoveAside : public ::testing::TestWithParam<KillCase> {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "gv-aside-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        path_ = (root_ / "save.db").string();
        setDebugLogEcho(false);
    }
    void TearDown() override {
        setDebugLogEcho(true);
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // A damaged save with its side files, each of its own bytes; returns what each holds.
    std::map<std::string, std::string> makeDamagedSave() {
        std::map<std::string, std::string> bytes{{"", std::string(8192, '\x5a')}};
        char fill = '\x11';
        for (const std::string& suffix : GetParam().sides) bytes[suffix] = std::string(4096, fill++);
        for (const auto& [suffix, content] : bytes) writeBytes(path_ + suffix, content);
        return bytes;
    }

    fs::path root_;
    std::string path_;
};

TEST_P(KilledMoveAside, AtEveryStepLeavesOneWholeKeptSetAndASoundFreshSave) {
    makeDamagedSave();
    const size_t stepCount = planKeepAside(path_, path_ + ".corrupt-killed").size();
    ASSERT_GT(stepCount, GetParam().sides.size() + 2);

    // Killed before the first step is the plain move, which the store's own tests cover.
    for (size_t killedAfter = 1; killedAfter <= stepCount; ++killedAfter) {
        SCOPED_TRACE("killed after step " + std::to_string(killedAfter) + " of " + std::to_string(stepCount));
        for (const auto& entry : fs::directory_iterator(root_)) fs::remove(entry.path());
        const auto original = makeDamagedSave();

        // The run that is killed: it had found the file damaged and chosen a name to keep it as.
        const auto steps = planKeepAside(path_, path_ + ".corrupt-killed");
        for (size_t i = 0; i < killedAfter; ++i) {
            std::string why;
            ASSERT_TRUE(runAsideStep(steps[i], why)) << why;
        }

        // The next run. Once the killed run took the database's old name away, nothing is left
        // to finish, and only the kept set can tell.
        const bool moveWasFinished = !fs::exists(path_);
        auto store = openSqliteStore(path_);
        const auto sets = keptSets(root_);
        ASSERT_EQ(sets.size(), 1u) << "the damaged files are kept under one name";
        const std::string& kept = sets.begin()->first;
        std::set<std::string> expectedSuffixes;
        for (const auto& [suffix, content] : original) {
            expectedSuffixes.insert(suffix);
            EXPECT_TRUE(readBytes(kept + suffix) == content) << "kept as it was: " << kept + suffix;
        }
        EXPECT_EQ(sets.begin()->second, expectedSuffixes) << "the kept set is whole";
        EXPECT_EQ(store->keptAsideAs(), moveWasFinished ? "" : kept) << "the title is told what was kept";

        // The fresh save works, nothing of the damaged files was replayed into it, and nothing it
        // writes reaches the kept copy.
        EXPECT_EQ(store->getInt("saved0", -1), -1);
        store->setInt("saved0", 4);
        ASSERT_TRUE(store->flush()) << store->lastError();
        store.reset();
        for (const auto& [suffix, content] : original) EXPECT_TRUE(readBytes(kept + suffix) == content) << kept + suffix;
        store = openSqliteStore(path_);
        EXPECT_EQ(store->getInt("saved0", -1), 4);
        EXPECT_EQ(store->keptAsideAs(), "") << "the fresh save is sound";
        EXPECT_EQ(keptSets(root_).size(), 1u);
        store.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(SaveFile, KilledMoveAside,
                         ::testing::Values(KillCase{"LogAndSharedMemory", {"-wal", "-shm"}}, KillCase{"RollbackJournal", {"-journal"}},
                                           KillCase{"NoSideFiles", {}}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace gv
