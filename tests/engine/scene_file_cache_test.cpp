#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/scene_file_cache.h"

namespace gv {
namespace {

using testing::TempAssets;

// A parse made ahead serves exactly one load and is then let go, so no scene's parsed tree
// outlives the load that built the scene from it; whatever a load did not take goes with dropAll.
TEST(SceneFileCache, APreparedParseServesOneLoadAndIsThenLetGo) {
    TempAssets assets;
    const std::string hall = assets.path() + "/scenes/hall.yaml", room = assets.path() + "/scenes/room.yaml";
    assets.write("scenes/hall.yaml", "scene: hall\n");
    assets.write("scenes/room.yaml", "scene: room\n");
    SceneFileCache files;
    const YAML::Node prepared = files.prepare(hall);
    files.prepare(room);
    EXPECT_EQ(files.held(), 2u);

    const YAML::Node first = files.load(hall);
    EXPECT_TRUE(first.is(prepared));
    EXPECT_EQ(files.held(), 1u);
    const YAML::Node second = files.load(hall);
    EXPECT_FALSE(second.is(prepared));
    EXPECT_EQ(second["scene"].as<std::string>(), "hall");

    files.dropAll();
    EXPECT_EQ(files.held(), 0u);
    EXPECT_EQ(files.load(room)["scene"].as<std::string>(), "room");
}

// A file edited after it was prepared is parsed again, and its old parse is not kept either.
TEST(SceneFileCache, AFileEditedAfterItsPreparationIsParsedAgain) {
    TempAssets assets;
    const std::string hall = assets.path() + "/scenes/hall.yaml";
    assets.write("scenes/hall.yaml", "scene: hall\n");
    SceneFileCache files;
    files.prepare(hall);
    assets.write("scenes/hall.yaml", "scene: hallway\n");
    EXPECT_EQ(files.load(hall)["scene"].as<std::string>(), "hallway");
    EXPECT_EQ(files.held(), 0u);
}

// Preparing a path again replaces its parse without touching the earlier one, which a load or a
// rehearsal may still be reading (assigning one parsed tree over another would change both).
TEST(SceneFileCache, PreparingAgainLeavesTheEarlierParseAlone) {
    TempAssets assets;
    const std::string hall = assets.path() + "/scenes/hall.yaml";
    assets.write("scenes/hall.yaml", "scene: old\n");
    SceneFileCache files;
    const YAML::Node earlier = files.prepare(hall);
    assets.write("scenes/hall.yaml", "scene: hall\n");
    const YAML::Node later = files.prepare(hall);
    EXPECT_EQ(files.held(), 1u);
    EXPECT_EQ(earlier["scene"].as<std::string>(), "old");
    EXPECT_TRUE(files.load(hall).is(later));
    EXPECT_EQ(later["scene"].as<std::string>(), "hall");
}

// A parse shared with a second cache serves one load in each, the same tree both times (the scene
// is parsed once for two builds); an older parse the second cache held for the path is replaced,
// and what is taken from one is still there for the other.
TEST(SceneFileCache, ASharedParseServesOneLoadInEachCache) {
    TempAssets assets;
    const std::string hall = assets.path() + "/scenes/hall.yaml";
    assets.write("scenes/hall.yaml", "scene: old\n");
    SceneFileCache files, borrower;
    const YAML::Node old = borrower.prepare(hall);
    assets.write("scenes/hall.yaml", "scene: hall\n");
    const YAML::Node prepared = files.prepare(hall);
    files.shareWith(borrower);
    EXPECT_EQ(old["scene"].as<std::string>(), "old");

    EXPECT_TRUE(borrower.load(hall).is(prepared));
    EXPECT_EQ(borrower.held(), 0u);
    EXPECT_EQ(files.held(), 1u);
    EXPECT_TRUE(files.load(hall).is(prepared));
    EXPECT_EQ(prepared["scene"].as<std::string>(), "hall");
}

// The documents a load built its scene from are let go of one at a time, never served again.
TEST(SceneFileCache, RetiredDocumentsAreFreedOneAtATimeAndNeverServed) {
    TempAssets assets;
    const std::string hall = assets.path() + "/scenes/hall.yaml";
    assets.write("scenes/hall.yaml", "scene: hall\n");
    SceneFileCache files;
    const YAML::Node taken = files.load(hall);
    files.retire(taken);
    files.retire(files.load(hall));
    EXPECT_EQ(files.held(), 0u);
    EXPECT_FALSE(files.load(hall).is(taken));
    EXPECT_TRUE(files.freeOneRetired());
    EXPECT_EQ(files.retired(), 1u);
    EXPECT_TRUE(files.freeOneRetired());
    EXPECT_FALSE(files.freeOneRetired());
    EXPECT_EQ(taken["scene"].as<std::string>(), "hall");
}

}  // namespace
}  // namespace gv
