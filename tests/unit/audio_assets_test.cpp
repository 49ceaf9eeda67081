// The committed sound files: every WAV must be what the mixer expects and sound clean, and the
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

namespace {

namespace fs = std::filesystem;

// The length check divides by this rate, so a length in seconds is right only for a file whose own
// rate matches, which the same test expects.
constexpr int kRate = 22050;
// The size of the lowest 16-bit sample, -32768, which therefore counts as 0 dB; +32767 comes out a
// hair below it.
constexpr double kFullScale = 32768.0;

fs::path audioFolder() { return fs::path(GLOAMVALE_SOURCE_ASSETS) / "audio"; }

// Searching backwards from position 0 can match only at the start of the name, so "bgm_" further
// in does not count.
bool isMusic(const fs::path& file) { return file.stem().string().rfind("bgm_", 0) == 0; }

struct Wav {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    int format = 0;
    std::vector<std::int16_t> samples;
};

// Builds the value from the highest byte down, as WAV stores the low byte first: 0x22 0x56 gives
// (0x56 << 8) | 0x22 = 22050. More than four bytes would not fit the result.
std::uint32_t le(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// Walks the RIFF chunks; `error` says what is wrong when the file is not a plain WAV.
bool readWav(const fs::path& path, Wav& wav, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    bool haveFormat = false, haveData = false;
    // Chunks start after the 12 bytes of RIFF, size and WAVE. A tail too short to hold another
    // 8-byte chunk header ends the walk without an error.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const unsigned char* chunk = bytes.data() + at;
        const size_t size = le(chunk + 4, 4);
        // The size comes from the file, so it is checked before the body is read; the reads below
        // rely on it to stay inside the buffer.
        if (at + 8 + size > bytes.size()) {
            error =
                "chunk '" + std::string(reinterpret_cast<const char*>(chunk), 4) + "' runs past the end of the file";
            return false;
        }
        // The last field read ends 24 bytes into the chunk, which is its 8-byte header plus 16. A
        // shorter format chunk is passed over and ends up reported as missing.
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            wav.format = static_cast<int>(le(chunk + 8, 2));
            wav.channels = static_cast<int>(le(chunk + 10, 2));
            wav.rate = static_cast<int>(le(chunk + 12, 4));
            wav.bits = static_cast<int>(le(chunk + 22, 2));
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The body is read as 16-bit values whatever `bits` says, so callers must check that
            // field before trusting the samples.
            wav.samples.resize(size / 2);
            for (size_t i = 0; i < wav.samples.size(); ++i)
                wav.samples[i] = static_cast<std::int16_t>(le(chunk + 8 + 2 * i, 2));
            haveData = true;
        }
        // RIFF pads a chunk of odd size with one byte: a size of 5 moves on by 14, not 13.
        at += 8 + size + (size & 1);
    }
    if (!haveFormat || !haveData) {
        error = haveFormat ? "no data chunk" : "no fmt chunk";
        return false;
    }
    return true;
}

// The logarithm of 0 is minus infinity, so silence gets a floor of -200 instead. Half of full
// scale, 16384, gives about -6.
double dbfs(double level) { return level > 0 ? 20.0 * std::log10(level / kFullScale) : -200.0; }

double peakDb(const std::vector<std::int16_t>& s) {
    int peak = 0;
    // Widened to int first, because the magnitude of -32768 does not fit in 16 bits.
    for (std::int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return dbfs(peak);
}

double rmsDb(const std::vector<std::int16_t>& s) {
    double power = 0.0;
    for (std::int16_t v : s) power += static_cast<double>(v) * v;
    // Dividing by at least 1 lets an empty list come out as silence, -200 dB, instead of dividing
    // by zero.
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
    // The position is rounded down: half of ten values gives 0.5 * 9 = 4.5, so index 4. The list
    // must not be empty, or size() - 1 wraps round.
    return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

// A failed read is recorded but does not stop the caller, which may get an empty sample list and
// has to check the size itself.
Wav loadOrFail(const fs::path& path) {
    Wav wav;
    std::string error;
    EXPECT_TRUE(readWav(path, wav, error)) << path << ": " << error;
    return wav;
}

constexpr const char* kMusic[] = {"bgm_game.wav", "bgm_title.wav"};

double loudestMusicPeakDb() {
    // Worked out on the first call and kept, so the music files are not read again for every
    // one-shot.
    static const double loudest = [] {
        double db = -200.0;
        for (const char* name : kMusic) db = std::max(db, peakDb(loadOrFail(audioFolder() / name).samples));
        return db;
    }();
    return loudest;
}

enum class Kinds { All, OneShots };

std::vector<fs::path> wavFiles(Kinds kinds) {
    std::vector<fs::path> files;
    // With an error code, a folder that cannot be opened gives an empty list instead of throwing
    // while the tests are still being registered.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(audioFolder(), ec))
        if (entry.path().extension() == ".wav" && (kinds == Kinds::All || !isMusic(entry.path())))
            files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the order of the tests the same everywhere.
    std::sort(files.begin(), files.end());
    return files;
}

std::string stemName(const ::testing::TestParamInfo<fs::path>& test) { return test.param.stem().string(); }

class AudioAsset : public ::testing::TestWithParam<fs::path> {};

TEST_P(AudioAsset, IsCleanMono16BitPcm) {
    const fs::path& path = GetParam();
    Wav wav;
    std::string error;
    ASSERT_TRUE(readWav(path, wav, error)) << error;
    EXPECT_EQ(wav.format, 1) << "not integer PCM";
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.bits, 16);
    EXPECT_EQ(wav.rate, kRate);
    ASSERT_FALSE(wav.samples.empty());

    const auto& s = wav.samples;
    const double seconds = static_cast<double>(s.size()) / kRate;
    if (isMusic(path)) {
        EXPECT_GE(seconds, 10.0);
        EXPECT_LE(seconds, 40.0);
    } else {
        // The tiny margins keep rounding from failing a file that lies exactly on a limit.
        EXPECT_GE(seconds, 0.05 - 1e-9);
        EXPECT_LE(seconds, 1.5 + 1e-9);
    }
    EXPECT_LE(peakDb(s), -1.0) << "too close to clipping";
    EXPECT_GT(rmsDb(s), -45.0) << "practically silent";
    EXPECT_LT(std::fabs(meanOf(s)), 0.003 * kFullScale) << "off centre (DC offset)";
}

INSTANTIATE_TEST_SUITE_P(Committed, AudioAsset, ::testing::ValuesIn(wavFiles(Kinds::All)), stemName);

class OneShot : public ::testing::TestWithParam<fs::path> {};

TEST_P(OneShot, StartsAndEndsSilentAndStandsAboveTheMusic) {
    const Wav wav = loadOrFail(GetParam());
    ASSERT_GE(wav.samples.size(), 2u);
    // A sound that starts or stops away from zero clicks.
    EXPECT_LE(std::abs(wav.samples.front()), 100);
    EXPECT_LE(std::abs(wav.samples.back()), 100);
    // 6 dB is about double the amplitude: over music peaking at 11000, a one-shot must reach about
    // 21950.
    EXPECT_GE(peakDb(wav.samples), loudestMusicPeakDb() + 6.0) << "would be lost under the music";
}

INSTANTIATE_TEST_SUITE_P(Committed, OneShot, ::testing::ValuesIn(wavFiles(Kinds::OneShots)), stemName);

class MusicLoop : public ::testing::TestWithParam<const char*> {};

TEST_P(MusicLoop, RunsFromItsEndBackIntoItsStartWithoutAClick) {
    const Wav wav = loadOrFail(audioFolder() / GetParam());
    const auto& s = wav.samples;
    ASSERT_GE(s.size(), 3u);
    const size_t n = s.size();

    // Steps and bends between neighbouring samples inside the track set what "smooth" means.
    std::vector<double> steps, bends;
    // Runs from 1 to n - 2 so that both neighbours exist; three samples give one entry in each
    // list. A bend is the change of slope: 0, 10, 20 bends by 0, while 0, 10, 0 bends by 20.
    for (size_t i = 1; i + 1 < n; ++i) {
        steps.push_back(std::abs(s[i + 1] - s[i]));
        bends.push_back(std::abs(s[i + 1] - 2 * s[i] + s[i - 1]));
    }
    // The track is treated as a ring from here on, with s[0] following s[n - 1].
    const double step = std::abs(s[0] - s[n - 1]);
    const double bendAtEnd = std::abs(s[0] - 2 * s[n - 1] + s[n - 2]);
    const double bendAtStart = std::abs(s[1] - 2 * s[0] + s[n - 1]);
    // Compared with the 99th percentile, not the maximum, so a few sharp attacks inside the track
    // do not excuse a jump at the join.
    EXPECT_LE(step, quantile(steps, 0.99)) << "the join jumps";
    EXPECT_LE(std::max(bendAtEnd, bendAtStart), quantile(bends, 0.99)) << "the join bends sharply";
    // The first play starts from silence, so the first sample must be near zero too.
    EXPECT_LE(std::abs(s[0]), 0.01 * kFullScale);
    // Music sits under the one-shots.
    EXPECT_LE(peakDb(s), -9.0);
}

INSTANTIATE_TEST_SUITE_P(Committed, MusicLoop, ::testing::ValuesIn(kMusic),
                         [](const ::testing::TestParamInfo<const char*>& test) {
                             return fs::path(test.param).stem().string();
                         });

}  // namespace
