#pragma once

#include <memory>
#include <string>
#include <vector>

namespace gv {

// Decoded sound data; what is inside belongs to the audio backend.
struct ClipData {
    virtual ~ClipData() = default;
};

// A clip field of a script: the scene names the file, the loader fills in the data.
struct Clip {
    std::string name;
    std::shared_ptr<ClipData> data;
    explicit operator bool() const { return data != nullptr; }
};

// How loud the player wants the game: effects on or off, and the effects' and the music's
// volumes from 0 (silent) to 1 (as recorded). Program-wide: every scene's player is given them.
struct SoundLevels {
    bool effectsOn = true;
    float effects = 1.0f;
    float music = 1.0f;
    bool operator==(const SoundLevels&) const = default;
};

// One per scene: one-shot clips over a looping music track.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Plays the clip once over whatever is playing; one-shots may overlap.
    virtual void playOneShot(const Clip& clip) = 0;
    // Starts the music track again from its beginning.
    virtual void play() = 0;
    // Stops the music track.
    virtual void stop() = 0;
    virtual bool musicPlaying() const = 0;
    // From now on: effects switched off are not heard at all (and not recorded as played); the
    // volumes scale what is heard. The music keeps playing or not as before.
    virtual void setLevels(const SoundLevels& levels) = 0;
    virtual SoundLevels levels() const = 0;
};

// What a recording backend writes down instead of making sound.
struct SoundEvent {
    enum class Kind { OneShot, MusicPlay, MusicStop };
    Kind kind = Kind::OneShot;
    std::string clip;  // the clip's name for one-shots, the music file for MusicPlay
};

struct MusicDef {
    std::string file;  // empty: the scene has no music
    bool loop = true;
    bool playOnLoad = true;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Loads a clip file (absolute path). Returns null and fills `error` when it cannot be read.
    virtual std::shared_ptr<ClipData> loadClip(const std::string& path, std::string& error) = 0;
    // Checks that a music file can be played; fills `error` when not.
    virtual bool checkMusic(const std::string& path, std::string& error) = 0;
    // A player for one scene; `music.file` is an absolute path or empty.
    virtual std::unique_ptr<SoundPlayer> createPlayer(const MusicDef& music) = 0;
    // Returns once the sound device has opened or failed to (the mixer opens it on a thread of
    // its own, and nothing is heard until then); at once for a backend without a device.
    virtual void awaitDevice() {}
    // While the game is out of sight: every sound stops where it is, and goes on from there once
    // unpaused; music that was stopped stays stopped. A backend without a device only notes it.
    virtual void setPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }

private:
    bool paused_ = false;
};

// SDL2_mixer. The device opens in the background; without a sound device it retries with SDL's
// dummy driver and goes on silently. Sounds played before it is open are not heard.
std::unique_ptr<AudioBackend> createMixerAudio();

// Makes no sound; appends every play and stop to `sink`, which must outlive the backend.
std::unique_ptr<AudioBackend> createRecordingAudio(std::vector<SoundEvent>* sink);

// Makes the sound `heard` makes and appends every play and stop to `sink` as the recording
// backend does: a driven run in a window (the demo) is heard and can still check its sounds.
std::unique_ptr<AudioBackend> createRecordedAudio(std::unique_ptr<AudioBackend> heard, std::vector<SoundEvent>* sink);

}  // namespace gv
