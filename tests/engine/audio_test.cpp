#include <gtest/gtest.h>

#include <SDL_mixer.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_internal.h"
#include "platform/debug_log.h"

namespace gv {
namespace {

namespace fs = std::filesystem;

void put16(std::ofstream& out, std::uint16_t v) { out.put(char(v & 0xff)).put(char(v >> 8)); }
void put32(std::ofstream& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(char((v >> (8 * i)) & 0xff));
}

// A mono 16-bit tone, long enough to still be playing when the test looks.
void writeTone(const std::string& path, double seconds) {
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(rate * seconds);
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    put32(out, 36 + samples * 2);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, rate);
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i)
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.06))));
}

class AudioFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("gv_audio_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        tone_ = file("tone.wav");
        writeTone(tone_, 1.0);
        garbage_ = file("garbage.wav");
        std::ofstream(garbage_) << "this is not a sound file at all";
        truncated_ = file("short.wav");
        std::ofstream(truncated_) << "RIFF";
        ogg_ = file("music.ogg");
        std::ofstream(ogg_) << "OggS and then some pages";
        missing_ = file("missing.wav");
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string file(const std::string& name) const { return (dir_ / name).string(); }
    // For a test that counts the one-shots playing: a clip far longer than any stall of a loaded
    // machine between starting them and counting.
    std::string longTone() const {
        const std::string path = file("long.wav");
        writeTone(path, 30.0);
        return path;
    }

    fs::path dir_;
    std::string tone_, garbage_, truncated_, ogg_, missing_;
};

// Both backends must refuse the same bad files, so a headless run refuses what the game would.
TEST_F(AudioFiles, BadClipsAreRefusedNamingTheFile) {
    std::vector<SoundEvent> events;
    auto recording = createRecordingAudio(&events);
    auto mixer = createMixerAudio();
    mixer->awaitDevice();
    struct Case {
        const char* what;
        std::string path;
        const char* says;
    };
    const Case cases[] = {
        {"missing", missing_, "does not exist"},
        {"garbage", garbage_, "not a WAV or OGG"},
        {"truncated header", truncated_, "not a WAV or OGG"},
        {"folder", dir_.string(), "folder"},
    };
    for (AudioBackend* backend : {recording.get(), mixer.get()}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            std::string error;
            EXPECT_EQ(backend->loadClip(c.path, error), nullptr);
            EXPECT_NE(error.find("'" + c.path + "'"), std::string::npos) << error;
            EXPECT_NE(error.find(c.says), std::string::npos) << error;
            error.clear();
            EXPECT_FALSE(backend->checkMusic(c.path, error));
            EXPECT_NE(error.find("'" + c.path + "'"), std::string::npos) << error;
        }
        std::string error;
        EXPECT_NE(backend->loadClip(tone_, error), nullptr) << error;
        EXPECT_TRUE(backend->checkMusic(tone_, error)) << error;
    }
    EXPECT_TRUE(events.empty());
}

TEST_F(AudioFiles, RecordingBackendWritesEventsInOrder) {
    std::vector<SoundEvent> events;
    auto audio = createRecordingAudio(&events);
    std::string error;
    EXPECT_NE(audio->loadClip(ogg_, error), nullptr) << "an OGG header is accepted: " << error;
    Clip creak{"creak.wav", audio->loadClip(tone_, error)};
    ASSERT_TRUE(creak) << error;

    auto player = audio->createPlayer({"/music/night.ogg", true, true});
    EXPECT_TRUE(player->musicPlaying());
    player->playOneShot(creak);
    player->playOneShot(creak);
    player->stop();
    EXPECT_FALSE(player->musicPlaying());
    player->play();
    player->playOneShot(Clip{"unbound.wav", nullptr});  // a clip the scene never filled in: no sound
    player.reset();

    using K = SoundEvent::Kind;
    const std::vector<std::pair<K, std::string>> expected = {{K::MusicPlay, "/music/night.ogg"},
                                                             {K::OneShot, "creak.wav"},
                                                             {K::OneShot, "creak.wav"},
                                                             {K::MusicStop, ""},
                                                             {K::MusicPlay, "/music/night.ogg"}};
    ASSERT_EQ(events.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i].kind, expected[i].first) << i;
        EXPECT_EQ(events[i].clip, expected[i].second) << i;
    }
}

TEST_F(AudioFiles, RecordingMusicHonoursPlayOnLoadAndNoMusic) {
    std::vector<SoundEvent> events;
    auto audio = createRecordingAudio(&events);
    auto waiting = audio->createPlayer({"/music/a.ogg", true, false});
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(waiting->musicPlaying());
    auto silent = audio->createPlayer({});
    silent->play();
    silent->stop();
    EXPECT_FALSE(silent->musicPlaying());
    EXPECT_TRUE(events.empty());
}

// Points SDL at a sound driver for one test and puts the old one back.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        ::setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (old_) ::setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
        else ::unsetenv("SDL_AUDIODRIVER");
    }

private:
    std::optional<std::string> old_;
};

size_t countLogLines(size_t from, const std::string& part) {
    const auto lines = debugLogLines();
    size_t n = 0;
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].find(part) != std::string::npos) ++n;
    return n;
}

TEST_F(AudioFiles, MixerPlaysMusicAndOverlappingOneShots) {
    AudioDriver driver("dummy");
    const size_t before = debugLogLines().size();
    auto audio = createMixerAudio();
    audio->awaitDevice();
    EXPECT_EQ(countLogLines(before, "audio:"), 0u) << "the dummy driver opens without falling back";

    std::string error;
    Clip tone{"long.wav", audio->loadClip(longTone(), error)};
    ASSERT_TRUE(tone) << error;

    auto player = audio->createPlayer({tone_, true, true});
    EXPECT_TRUE(player->musicPlaying());
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    for (int i = 0; i < 3; ++i) player->playOneShot(tone);
    EXPECT_EQ(Mix_Playing(-1), 3) << "each one-shot takes its own channel";

    player->stop();
    EXPECT_FALSE(player->musicPlaying());
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    player->play();
    EXPECT_TRUE(player->musicPlaying());
    player.reset();
    EXPECT_EQ(Mix_PlayingMusic(), 0) << "a destroyed player's music stops";

    auto waiting = audio->createPlayer({tone_, false, false});
    EXPECT_FALSE(waiting->musicPlaying());
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

// Out of sight every sound holds where it is; back in sight it goes on, the music only if the
// music switch had it playing. A device still opening holds what it starts.
TEST_F(AudioFiles, MixerPausedHoldsEverythingAndResumesOnlyWhatWasPlaying) {
    AudioDriver driver("dummy");
    auto audio = createMixerAudio();
    audio->awaitDevice();
    std::string error;
    Clip tone{"tone.wav", audio->loadClip(tone_, error)};
    ASSERT_TRUE(tone) << error;
    auto player = audio->createPlayer({tone_, true, true});
    // Beside the one-shot, a clip on a channel that loops for ever: on a loaded machine the
    // one-shot may have ended before the pause, the loop never has, so there is always a clip
    // playing for the pause to hold.
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> looped{Mix_LoadWAV(tone_.c_str()), &Mix_FreeChunk};
    ASSERT_NE(looped, nullptr) << Mix_GetError();
    const int loopChannel = Mix_PlayChannel(-1, looped.get(), -1);
    ASSERT_GE(loopChannel, 0) << Mix_GetError();
    player->playOneShot(tone);
    ASSERT_EQ(Mix_PlayingMusic(), 1);

    audio->setPaused(true);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    EXPECT_EQ(Mix_Paused(-1), Mix_Playing(-1)) << "every clip playing is held";
    EXPECT_EQ(Mix_Paused(loopChannel), 1);
    audio->setPaused(false);
    EXPECT_EQ(Mix_PausedMusic(), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "the music goes on";
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_EQ(Mix_Playing(loopChannel), 1) << "a held clip goes on";

    player->stop();  // the music switch turned off
    audio->setPaused(true);
    audio->setPaused(false);
    EXPECT_EQ(Mix_PlayingMusic(), 0) << "music that was off stays off";

    audio->setPaused(true);
    player->play();  // a track started while out of sight waits with the rest
    EXPECT_EQ(Mix_PausedMusic(), 1);
    audio->setPaused(false);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_PausedMusic(), 0);
}

// The player's levels: effects switched off are neither heard nor recorded, the volumes reach the
// mixer (the music's at once and on every restart, an effect's before it starts), and the music
// switch is left alone by them.
TEST_F(AudioFiles, LevelsSilenceAndScaleWhatIsHeard) {
    AudioDriver driver("dummy");
    std::vector<SoundEvent> events;
    auto audio = createRecordedAudio(createMixerAudio(), &events);
    audio->awaitDevice();
    std::string error;
    Clip tone{"long.wav", audio->loadClip(longTone(), error)};
    ASSERT_TRUE(tone) << error;
    auto player = audio->createPlayer({tone_, true, true});
    ASSERT_EQ(Mix_PlayingMusic(), 1) << "the demo's backend is heard";

    player->setLevels({true, 0.5f, 0.25f});
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    player->playOneShot(tone);
    EXPECT_EQ(Mix_Playing(-1), 1);
    int channel = 0;
    while (channel < MIX_CHANNELS * 2 && Mix_Playing(channel) == 0) ++channel;
    ASSERT_NE(Mix_GetChunk(channel), nullptr);
    EXPECT_EQ(Mix_VolumeChunk(Mix_GetChunk(channel), -1), MIX_MAX_VOLUME / 2);

    player->setLevels({false, 1.0f, 1.0f});
    player->playOneShot(tone);
    EXPECT_EQ(Mix_Playing(-1), 1) << "effects off: nothing more is played";
    EXPECT_TRUE(player->musicPlaying()) << "the levels never switch the music";
    player->stop();
    player->setLevels({true, 1.0f, 0.0f});
    player->play();
    EXPECT_EQ(Mix_VolumeMusic(-1), 0) << "a restarted track keeps the music's volume";
    EXPECT_EQ(player->levels(), (SoundLevels{true, 1.0f, 0.0f}));
    player.reset();

    using K = SoundEvent::Kind;
    const std::vector<K> expected = {K::MusicPlay, K::OneShot, K::MusicStop, K::MusicPlay};
    ASSERT_EQ(events.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(events[i].kind, expected[i]) << i;
}

// The next scene's player is made before the old scene ends: ending the old one must not stop
// the new scene's music.
TEST_F(AudioFiles, MixerOldPlayerLeavesNewMusicAlone) {
    AudioDriver driver("dummy");
    auto audio = createMixerAudio();
    audio->awaitDevice();
    auto oldScene = audio->createPlayer({tone_, true, true});
    auto newScene = audio->createPlayer({tone_, true, true});
    EXPECT_FALSE(oldScene->musicPlaying());
    oldScene->stop();
    oldScene.reset();
    EXPECT_TRUE(newScene->musicPlaying());
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}

TEST_F(AudioFiles, MixerWithoutDeviceFallsBackToDummy) {
    AudioDriver driver("nonexistent");
    setDebugLogEcho(false);
    const size_t before = debugLogLines().size();
    auto audio = createMixerAudio();
    audio->awaitDevice();
    setDebugLogEcho(true);
    EXPECT_EQ(countLogLines(before, "audio:"), 1u);
    EXPECT_EQ(countLogLines(before, "'dummy' driver"), 1u);

    std::string error;
    Clip tone{"tone.wav", audio->loadClip(tone_, error)};
    ASSERT_TRUE(tone) << error;
    auto player = audio->createPlayer({tone_, true, true});
    player->playOneShot(tone);
    EXPECT_TRUE(player->musicPlaying());
}

TEST_F(AudioFiles, MixerRunsSilentWhenNoDriverWorks) {
    AudioDriver driver("nonexistent");
    setDebugLogEcho(false);
    const size_t before = debugLogLines().size();
    auto audio = createMixerAudioWithFallback("also-nonexistent");
    audio->awaitDevice();
    setDebugLogEcho(true);
    EXPECT_EQ(countLogLines(before, "running silent"), 1u);

    std::string error;
    EXPECT_EQ(audio->loadClip(garbage_, error), nullptr) << "files are still checked when silent";
    Clip tone{"tone.wav", audio->loadClip(tone_, error)};
    ASSERT_TRUE(tone) << error;
    EXPECT_TRUE(audio->checkMusic(tone_, error)) << error;

    auto player = audio->createPlayer({tone_, true, true});
    player->playOneShot(tone);
    EXPECT_TRUE(player->musicPlaying());
    player->stop();
    EXPECT_FALSE(player->musicPlaying());
    player.reset();
}

// The device opens on its own thread while the title loads: a scene made meanwhile loses only the
// one-shots played before it opened, and its music starts as soon as it can.
TEST_F(AudioFiles, MixerStartsTheMusicAskedForWhileTheDeviceWasOpening) {
    AudioDriver driver("dummy");
    auto audio = createMixerAudio();
    std::string error;
    Clip tone{"tone.wav", audio->loadClip(tone_, error)};
    ASSERT_TRUE(tone) << error;
    auto player = audio->createPlayer({tone_, true, true});
    player->playOneShot(tone);  // heard or not, depending on the race; never a crash or a wait
    EXPECT_TRUE(player->musicPlaying()) << "asked for, so playing as far as the game can tell";
    audio->awaitDevice();
    EXPECT_TRUE(player->musicPlaying());
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    player->stop();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    Mix_HaltChannel(-1);  // whatever the first one-shot did
    player->playOneShot(tone);
    EXPECT_EQ(Mix_Playing(-1), 1) << "once open, a clip is decoded on its first play and heard";
}

// A sound file whose header is right but whose body cannot be decoded is found when first played:
// it is said once in the log and stays silent, and the game goes on.
TEST_F(AudioFiles, MixerClipThatCannotBeDecodedStaysSilent) {
    AudioDriver driver("dummy");
    const std::string broken = file("broken.wav");
    std::ofstream(broken) << "RIFF1234WAVEjunk and no format at all";
    auto audio = createMixerAudio();
    audio->awaitDevice();
    std::string error;
    Clip clip{"broken.wav", audio->loadClip(broken, error)};
    ASSERT_TRUE(clip) << error;
    auto player = audio->createPlayer({});
    setDebugLogEcho(false);
    const size_t before = debugLogLines().size();
    player->playOneShot(clip);
    player->playOneShot(clip);
    setDebugLogEcho(true);
    EXPECT_EQ(countLogLines(before, "broken.wav"), 1u);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
}  // namespace gv
