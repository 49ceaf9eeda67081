// A phone ends the game without asking: the progress since the last save is kept as the resume
// point and offered on the next start, beside the saved game, which stays as it was.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

#include <SDL.h>

#include "app/game_definition.h"
#include "app/window_front_end.h"
#include "faulty_disk.h"
#include "game_fixture.h"
#include "platform/debug_log.h"
#include "platform/renderer.h"

namespace gv {
namespace {

using testing::GameScene;

// Plays `progress` on the save file at `path` in a child process, which is then killed (SIGKILL,
// as the system kills a game in the background) while it goes on running frames.
void playThenKill(const std::string& path, const std::function<void(GameScene&)>& progress) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(pipeEnds[0]);
        setDebugLogEcho(false);
        GameScene game(openSqliteStore(path));
        progress(game);
        if (::testing::Test::HasFailure()) _exit(3);  // the parent sees no word and fails
        const char done = 1;
        if (write(pipeEnds[1], &done, 1) != 1) _exit(4);
        for (;;) game.frames(1);
    }
    close(pipeEnds[1]);
    char done = 0;
    ASSERT_EQ(read(pipeEnds[0], &done, 1), 1) << "the playing child stopped before its progress";
    close(pipeEnds[0]);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
}

// The corridor's talismans seen, then the hall's bar panel solved: two saved flags by real taps.
void seeTheTalismans(GameScene& game) {
    ASSERT_TRUE(game.tap("rouka1kaihe"));
    ASSERT_TRUE(game.tap("genkanhe"));
}
void openRoom1sDoor(GameScene& game) {
    ASSERT_TRUE(game.tap("genkanmigidoortap"));
    for (const char* bar : {"bar1tap", "bar1tap", "bar1tap", "bar2tap", "bar2tap", "bar3tap", "bar4tap", "bar4tap", "bar4tap"})
        ASSERT_TRUE(game.tap(bar)) << bar;
    game.frames(60);
    ASSERT_TRUE(game.field<bool>("heya1dooraketa"));
}

// From the title, by its button, into the game with the start fade over.
void chooseOnTheTitle(GameScene& game, const std::string& handler) {
    game.startTitle();
    ASSERT_TRUE(game.tap(handler)) << handler << " is not offered";
    game.frames(7);
    ASSERT_EQ(game.engine().sceneName(), "gamegamen");
    game.frames(41);
}

TEST(ResumePoint, ProgressNeverSavedSurvivesAKillAndResumesInTheHall) {
    testing::TempAssets folder;
    const std::string path = folder.path() + "/save.db";
    playThenKill(path, [](GameScene& game) {
        game.startPlaying();
        seeTheTalismans(game);
        openRoom1sDoor(game);
    });

    GameScene game(openSqliteStore(path));
    game.startTitle();
    EXPECT_FALSE(game.shown("loadbotan")) << "nothing was saved";
    ASSERT_TRUE(game.shown("resumebotan"));
    EXPECT_EQ(game.node("resumebotan").position().y, game.node("loadbotan").position().y)
        << "alone, Resume takes Continue's place under New game";
    chooseOnTheTitle(game, "resumetap");
    EXPECT_TRUE(game.field<bool>("kyonsymita"));
    EXPECT_TRUE(game.field<bool>("heya1dooraketa"));
    EXPECT_TRUE(game.shown("genkan")) << "the player stands in the entrance hall";
    EXPECT_TRUE(game.shown("bgmon")) << "music on";
    EXPECT_EQ(game.store().getInt("saved0"), 0) << "the saved game is untouched";
}

TEST(ResumePoint, AfterASaveAndAKillContinueGivesTheSaveAndResumeTheLaterGame) {
    testing::TempAssets folder;
    const std::string path = folder.path() + "/save.db";
    playThenKill(path, [](GameScene& game) {
        game.startPlaying();
        seeTheTalismans(game);
        ASSERT_TRUE(game.tap("save"));
        ASSERT_TRUE(game.shown("saveendtext"));
        ASSERT_TRUE(game.tap("uwagakitap"));
        openRoom1sDoor(game);
    });

    GameScene game(openSqliteStore(path));
    game.startTitle();
    EXPECT_TRUE(game.shown("loadbotan"));
    EXPECT_TRUE(game.shown("resumebotan"));
    EXPECT_LT(game.node("resumebotan").position().y, game.node("loadbotan").position().y) << "under Continue";

    chooseOnTheTitle(game, "loadgametap");
    EXPECT_TRUE(game.field<bool>("kyonsymita"));
    EXPECT_FALSE(game.field<bool>("heya1dooraketa")) << "Continue restores the save, untouched";

    chooseOnTheTitle(game, "resumetap");
    EXPECT_TRUE(game.field<bool>("heya1dooraketa")) << "Resume restores the later game";
}

// Killed after a save, then started on a disk with no room: the save file can only be read as it
// is, without its log, so a save must already be in the file itself.
TEST(ResumePoint, AfterAKillAFullDiskStillOffersTheLastSave) {
    testing::TempAssets folder;
    const std::string path = folder.path() + "/save.db";
    playThenKill(path, [](GameScene& game) {
        game.startPlaying();
        seeTheTalismans(game);
        ASSERT_TRUE(game.tap("save"));
        ASSERT_TRUE(game.tap("uwagakitap"));
    });
    testing::FaultyDisk disk;
    disk.fail(testing::DiskFaults::full());
    setDebugLogEcho(false);
    GameScene game(openSqliteStore(path));
    setDebugLogEcho(true);
    ASSERT_FALSE(game.store().persists());
    chooseOnTheTitle(game, "loadgametap");
    EXPECT_TRUE(game.field<bool>("kyonsymita"));
}

// Sent to the background, then killed there, then started on a disk with no room: what going out
// of sight kept is in the file itself, so it can still be resumed.
TEST(ResumePoint, KeptOutOfSightItSurvivesAKillAndAFullDisk) {
    testing::TempAssets folder;
    const std::string path = folder.path() + "/save.db";
    playThenKill(path, [](GameScene& game) {
        game.startPlaying();
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        ArtLibrary art(std::string(GLOAMVALE_SOURCE_ASSETS) + "/art");
        std::string error;
        std::optional<Window> window = Window::open(WindowOptions{"background", defineGame().stage, std::nullopt}, art, error);
        ASSERT_TRUE(window) << error;
        ASSERT_TRUE(game.tap("rouka1kaihe"));
        SDL_Event event{};
        event.type = SDL_APP_WILLENTERBACKGROUND;
        SDL_PushEvent(&event);
        ASSERT_TRUE(window->runOneFrame(game.engine(), game.adverts()));
        ASSERT_FALSE(game.engine().inSight());
    });
    testing::FaultyDisk disk;
    disk.fail(testing::DiskFaults::full());
    setDebugLogEcho(false);
    GameScene game(openSqliteStore(path));
    setDebugLogEcho(true);
    chooseOnTheTitle(game, "resumetap");
    EXPECT_TRUE(game.field<bool>("kyonsymita"));
}

}  // namespace
}  // namespace gv
