#include <gtest/gtest.h>

#include <filesystem>

#include "engine_fixture.h"
#include "platform/renderer.h"
#include "platform/scene_file_cache.h"
#include "platform/scene_preparation.h"

namespace gv {
namespace {

using testing::TempAssets;

constexpr const char* kPicture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="20"><rect width="10" height="20"/></svg>)";

// Steps a preparation to its end; the number of steps it took, or -1 when it never ended.
int stepToTheEnd(StepwisePreparation& preparation) {
    for (int steps = 1; steps <= 100; ++steps)
        if (!preparation.step()) return steps;
    return -1;
}

// The steps follow includes (and only safe ones) and check the art every file names: art an
// include names is remembered as checked, so it still checks once its file is gone. Includes that
// loop, files that are missing or not YAML end the steps all the same.
TEST(StepwisePreparation, FollowsIncludesChecksTheirArtAndEndsWhateverTheFiles) {
    struct Case {
        const char* what;
        const char* scene;
        const char* included;  // scenes/part.yaml
        bool artChecked;       // part.svg checked ahead
    };
    const Case cases[] = {
        {"an include naming art", "nodes:\n  - include: part.yaml\n", "- name: p\n  art: part.svg\n", true},
        {"art_on in a child", "nodes:\n  - include: part.yaml\n", "- name: p\n  children:\n    - name: c\n      art_on: part.svg\n", true},
        {"includes that loop", "nodes:\n  - include: part.yaml\n", "- include: s.yaml\n- name: p\n  art: part.svg\n", true},
        {"an include out of the folder", "nodes:\n  - include: ../scenes/part.yaml\n", "- name: p\n  art: part.svg\n", false},
        {"an include that is not YAML", "nodes:\n  - include: part.yaml\n", "- name: [p\n", false},
        {"a scene that is not YAML", "nodes: [\n", "- name: p\n  art: part.svg\n", false},
        {"an include that is missing", "nodes:\n  - include: gone.yaml\n", "- name: p\n  art: part.svg\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempAssets assets;
        assets.write("scenes/s.yaml", c.scene);
        assets.write("scenes/part.yaml", c.included);
        assets.write("art/part.svg", kPicture);
        SceneFileCache files;
        ArtLibrary art(assets.path() + "/art");
        StepwisePreparation preparation(assets.path() + "/scenes", "s", files, art);
        EXPECT_GT(stepToTheEnd(preparation), 0);
        EXPECT_TRUE(preparation.done());
        EXPECT_FALSE(preparation.step());
        std::filesystem::remove(assets.path() + "/art/part.svg");
        std::string error;
        EXPECT_EQ(art.check("part.svg", error), c.artChecked) << error;
    }
}

}  // namespace
}  // namespace gv
