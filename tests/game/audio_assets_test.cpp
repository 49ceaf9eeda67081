// The committed sound files: every Ogg Vorbis file must be what the mixer expects and sound clean, and the
// music must loop without a click where the end runs back into the start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

namespace {

namespace fs = std::filesystem;

constexpr int kRate = 22050;
constexpr double kFullScale = 32768.0;
// The moment of silence before each clip, which keeps the encoder's spread of an attack from
// clicking (tools/make_audio.cpp).
constexpr double kLeadInSeconds = 256.0 / kRate;

fs::path audioFolder() { return fs::path(GLOAMVALE_SOURCE_ASSETS) / "audio"; }

bool isMusic(const fs::path& file) { return file.stem().string().rfind("bgm_", 0) == 0; }

struct Sound {
    int channels = 0;
    int rate = 0;
    std::vector<std::int16_t> samples;
};

std::uint32_t le(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// Decodes a whole Ogg Vorbis file with the reference decoder (libvorbisfile); `error` says what
// is wrong when it is not one.
bool readSound(const fs::path& path, Sound& sound, std::string& error) {
    OggVorbis_File file;
    if (ov_fopen(path.string().c_str(), &file) != 0) {
        error = "not an Ogg Vorbis file";
        return false;
    }
    const vorbis_info* info = ov_info(&file, -1);
    sound.channels = info->channels;
    sound.rate = static_cast<int>(info->rate);
    char buffer[8192];
    int section = 0;
    long got = 0;
    // 16-bit signed little-endian samples, as the mixer plays them.
    while ((got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section)) > 0) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(buffer);
        for (long i = 0; i + 1 < got; i += 2) sound.samples.push_back(static_cast<std::int16_t>(le(bytes + i, 2)));
    }
    ov_clear(&file);
    if (got < 0) {
        error = "the stream breaks off (" + std::to_string(got) + ")";
        return false;
    }
    return true;
}

double dbfs(double level) { return level > 0 ? 20.0 * std::log10(level / kFullScale) : -200.0; }

double peakDb(const std::vector<std::int16_t>& s) {
    int peak = 0;
    for (std::int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return dbfs(peak);
}

double rmsDb(const std::vector<std::int16_t>& s) {
    double power = 0.0;
    for (std::int16_t v : s) power += static_cast<double>(v) * v;
    return dbfs(std::sqrt(power / static_cast<double>(std::max<size_t>(1, s.size()))));
}

double meanOf(const std::vector<std::int16_t>& s) {
    double sum = 0.0;
    for (std::int16_t v : s) sum += v;
    return sum / static_cast<double>(std::max<size_t>(1, s.size()));
}

// The value below which `share` of the list lies.
double quantile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

Sound loadOrFail(const fs::path& path) {
    Sound sound;
    std::string error;
    EXPECT_TRUE(readSound(path, sound, error)) << path << ": " << error;
    return sound;
}

constexpr const char* kMusic[] = {"bgm_game.ogg", "bgm_title.ogg"};

double loudestMusicPeakDb() {
    static const double loudest = [] {
        double db = -200.0;
        for (const char* name : kMusic) db = std::max(db, peakDb(loadOrFail(audioFolder() / name).samples));
        return db;
    }();
    return loudest;
}

enum class Kinds { All, OneShots };

std::vector<fs::path> soundFiles(Kinds kinds) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(audioFolder(), ec))
        if (entry.path().extension() == ".ogg" && (kinds == Kinds::All || !isMusic(entry.path()))) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string stemName(const ::testing::TestParamInfo<fs::path>& test) { return test.param.stem().string(); }

class AudioAsset : public ::testing::TestWithParam<fs::path> {};

TEST_P(AudioAsset, IsCleanMonoVorbis) {
    const fs::path& path = GetParam();
    Sound sound;
    std::string error;
    ASSERT_TRUE(readSound(path, sound, error)) << error;
    EXPECT_EQ(sound.channels, 1);
    EXPECT_EQ(sound.rate, kRate);
    ASSERT_FALSE(sound.samples.empty());

    const auto& s = sound.samples;
    const double seconds = static_cast<double>(s.size()) / kRate;
    if (isMusic(path)) {
        EXPECT_GE(seconds, 10.0);
        EXPECT_LE(seconds, 40.0);
    } else {
        EXPECT_GE(seconds, 0.05 - 1e-9);
        EXPECT_LE(seconds, 1.5 + kLeadInSeconds + 1e-9);
    }
    EXPECT_LE(peakDb(s), -1.0) << "too close to clipping";
    EXPECT_GT(rmsDb(s), -45.0) << "practically silent";
    EXPECT_LT(std::fabs(meanOf(s)), 0.003 * kFullScale) << "off centre (DC offset)";
}

INSTANTIATE_TEST_SUITE_P(Committed, AudioAsset, ::testing::ValuesIn(soundFiles(Kinds::All)), stemName);

class OneShot : public ::testing::TestWithParam<fs::path> {};

TEST_P(OneShot, StartsAndEndsSilentAndStandsAboveTheMusic) {
    const Sound sound = loadOrFail(GetParam());
    ASSERT_GE(sound.samples.size(), 2u);
    // A sound that starts or stops away from zero clicks.
    EXPECT_LE(std::abs(sound.samples.front()), 100);
    EXPECT_LE(std::abs(sound.samples.back()), 100);
    EXPECT_GE(peakDb(sound.samples), loudestMusicPeakDb() + 6.0) << "would be lost under the music";
}

INSTANTIATE_TEST_SUITE_P(Committed, OneShot, ::testing::ValuesIn(soundFiles(Kinds::OneShots)), stemName);

class MusicLoop : public ::testing::TestWithParam<const char*> {};

TEST_P(MusicLoop, RunsFromItsEndBackIntoItsStartWithoutAClick) {
    const Sound sound = loadOrFail(audioFolder() / GetParam());
    const auto& s = sound.samples;
    ASSERT_GE(s.size(), 3u);
    const size_t n = s.size();

    // Steps and bends between neighbouring samples inside the track set what "smooth" means.
    std::vector<double> steps, bends;
    for (size_t i = 1; i + 1 < n; ++i) {
        steps.push_back(std::abs(s[i + 1] - s[i]));
        bends.push_back(std::abs(s[i + 1] - 2 * s[i] + s[i - 1]));
    }
    const double step = std::abs(s[0] - s[n - 1]);
    const double bendAtEnd = std::abs(s[0] - 2 * s[n - 1] + s[n - 2]);
    const double bendAtStart = std::abs(s[1] - 2 * s[0] + s[n - 1]);
    EXPECT_LE(step, quantile(steps, 0.99)) << "the join jumps";
    EXPECT_LE(std::max(bendAtEnd, bendAtStart), quantile(bends, 0.99)) << "the join bends sharply";
    // The first play starts from silence, so the first sample must be near zero too.
    EXPECT_LE(std::abs(s[0]), 0.01 * kFullScale);
    // Music sits under the one-shots.
    EXPECT_LE(peakDb(s), -9.0);
}

INSTANTIATE_TEST_SUITE_P(Committed, MusicLoop, ::testing::ValuesIn(kMusic),
                         [](const ::testing::TestParamInfo<const char*>& test) { return fs::path(test.param).stem().string(); });

// The desktop plays the same files as the page: its SDL_mixer decodes every clip whole, as long
// as the reference decoder makes it, and opens both loops as music.
TEST(CommittedSounds, TheDesktopMixerPlaysEveryOne) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    ASSERT_EQ(rate, kRate);
    ASSERT_EQ(channels, 1);
    const auto files = soundFiles(Kinds::All);
    ASSERT_FALSE(files.empty());
    for (const fs::path& path : files) {
        SCOPED_TRACE(path.filename().string());
        if (isMusic(path)) {
            Mix_Music* music = Mix_LoadMUS(path.string().c_str());
            EXPECT_NE(music, nullptr) << Mix_GetError();
            if (music != nullptr) Mix_FreeMusic(music);
            continue;
        }
        Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        const Sound reference = loadOrFail(path);
        EXPECT_NEAR(static_cast<double>(chunk->alen) / 2, static_cast<double>(reference.samples.size()), 64.0);
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
