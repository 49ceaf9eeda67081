#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/audio.h"
#include "platform/audio_internal.h"
#include "platform/debug_log.h"
#include "platform/sdl_handles.h"

namespace gv {
namespace {

using MusicHandle = SdlHandle<Mix_Music, Mix_FreeMusic>;
using ChunkHandle = SdlHandle<Mix_Chunk, Mix_FreeChunk>;

constexpr int kOneShotChannels = 16;

class MixerPlayer;

// SDL_mixer's volumes run from 0 to MIX_MAX_VOLUME.
int mixerVolume(float level) {
    const float clamped = level < 0.0f ? 0.0f : level > 1.0f ? 1.0f : level;
    return static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME));
}

// SDL_mixer is one device per process with one music track, so every backend, clip and player
// shares this, and the device closes when the last of them is gone.
//
// The device opens on a thread of its own. Without a sound device, SDL's first driver fails and
// restarting audio on the fallback driver stalls for about 100 ms; no frame, and certainly not the
// title's first one, waits for that. Until it is open nothing is heard: one-shots played meanwhile
// are dropped, and the music a player was asked for starts as soon as the device is there.
class MixerDevice {
public:
    explicit MixerDevice(std::string fallbackDriver) : fallbackDriver_(std::move(fallbackDriver)) {
        try {
            opener_ = std::thread([this] {
                openOnThisThread();
                // Not a thread SDL made, so SDL would not free what it keeps for it (its error text).
                SDL_TLSCleanup();
            });
        } catch (const std::system_error&) {
            // No thread to be had (a browser build has none): open it here. A browser's audio
            // opens at once, suspended until the player's first tap.
            openOnThisThread();
        }
    }

    ~MixerDevice() {
        awaitOpen();
        if (state_.load() != State::Open) return;
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        closeAudio();
    }

    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    // Whether sound can be played now; false while opening and when no driver worked.
    bool isOpen() const { return state_.load(std::memory_order_acquire) == State::Open; }
    void awaitOpen() {
        std::lock_guard joining(joinLock_);
        if (opener_.joinable()) opener_.join();
    }

    // Everything about the one music track, on either thread, happens under this lock.
    std::mutex& musicLock() { return musicLock_; }

    // Out of sight: every channel and the music held where they are; a device still opening
    // holds them as soon as it is open.
    void setPaused(bool paused) {
        std::lock_guard lock(musicLock_);
        paused_ = paused;
        if (isOpen()) applyPause();
    }
    // Under the music lock.
    bool paused() const { return paused_; }
    void applyPause() {
        if (paused_) {
            Mix_Pause(-1);
            Mix_PauseMusic();
        } else {
            Mix_Resume(-1);
            Mix_ResumeMusic();  // nothing, for a track that was stopped
        }
    }
    MixerPlayer* musicOwner = nullptr;   // the player whose track SDL_mixer is playing
    MixerPlayer* musicWanted = nullptr;  // the player whose track should play, device or not

private:
    enum class State { Opening, Open, Silent };

    void openOnThisThread();
    bool openMixer(std::string& error) {
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
        error = Mix_GetError();
        return false;
    }
    void closeAudio() {
        if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        else SDL_AudioQuit();
    }

    std::string fallbackDriver_;
    std::atomic<State> state_{State::Opening};
    bool subsystemStarted_ = false;  // audio came up through SDL_InitSubSystem, not by driver name
    std::thread opener_;
    std::mutex joinLock_;
    std::mutex musicLock_;
    bool paused_ = false;
};

class MixerPlayer : public SoundPlayer {
public:
    MixerPlayer(std::shared_ptr<MixerDevice> device, MusicDef def) : device_(std::move(device)), def_(std::move(def)) {
        if (def_.playOnLoad) play();
    }

    ~MixerPlayer() override {
        stop();
        std::lock_guard lock(device_->musicLock());
        music_.reset();  // under the lock: the device may be starting or stopping this music
    }

    void playOneShot(const Clip& clip) override;

    void play() override {
        if (def_.file.empty()) return;
        std::lock_guard lock(device_->musicLock());
        device_->musicWanted = this;
        if (device_->isOpen()) startMusic();
    }

    void stop() override {
        std::lock_guard lock(device_->musicLock());
        if (device_->musicWanted == this) device_->musicWanted = nullptr;
        // The next scene's player may already have started its own track; leave that one alone.
        if (music_ == nullptr || device_->musicOwner != this) return;
        Mix_HaltMusic();
        device_->musicOwner = nullptr;
    }

    bool musicPlaying() const override {
        std::lock_guard lock(device_->musicLock());
        if (music_ == nullptr) return device_->musicWanted == this;
        return device_->musicOwner == this && Mix_PlayingMusic() != 0;
    }

    void setLevels(const SoundLevels& levels) override {
        std::lock_guard lock(device_->musicLock());
        levels_ = levels;
        if (device_->isOpen() && device_->musicOwner == this) applyMusicVolume();
    }
    SoundLevels levels() const override {
        std::lock_guard lock(device_->musicLock());
        return levels_;
    }

    // Under the music lock, with the device open: plays this player's track from its beginning.
    void startMusic() {
        if (music_ == nullptr && !musicFailed_) {
            music_.reset(Mix_LoadMUS(def_.file.c_str()));
            musicFailed_ = music_ == nullptr;
            if (musicFailed_) debugLog("audio: cannot play music '" + def_.file + "': " + Mix_GetError());
        }
        if (music_ == nullptr) return;
        if (Mix_PlayMusic(music_.get(), def_.loop ? -1 : 1) == 0) {
            device_->musicOwner = this;
            applyMusicVolume();
            if (device_->paused()) Mix_PauseMusic();
        } else {
            debugLog("audio: cannot play music '" + def_.file + "': " + Mix_GetError());
        }
    }

private:
    // Under the music lock, with the device open.
    void applyMusicVolume() { Mix_VolumeMusic(mixerVolume(levels_.music)); }

    std::shared_ptr<MixerDevice> device_;
    MusicDef def_;
    MusicHandle music_;
    bool musicFailed_ = false;
    SoundLevels levels_;
};

void MixerDevice::openOnThisThread() {
    Mix_Init(MIX_INIT_OGG);
    std::string firstError;
    bool opened = false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        firstError = SDL_GetError();
    } else {
        subsystemStarted_ = true;
        opened = openMixer(firstError);
        if (!opened) SDL_AudioQuit();
    }
    if (!opened) {
        // SDL never picks its dummy driver by itself. It is named to SDL_AudioInit rather than
        // through the driver hint, which the main thread may be reading meanwhile.
        std::string secondError;
        const bool started = SDL_AudioInit(fallbackDriver_.c_str()) == 0;
        if (!started) secondError = SDL_GetError();
        opened = started && openMixer(secondError);
        if (opened) {
            debugLog("audio: no sound device (" + firstError + "); playing through the '" + fallbackDriver_ +
                     "' driver, which makes no sound");
        } else {
            closeAudio();
            debugLog("audio: no sound device (" + firstError + ") and the '" + fallbackDriver_ + "' driver failed too (" + secondError +
                     "); running silent");
        }
    }
    if (opened) Mix_AllocateChannels(kOneShotChannels);
    std::lock_guard lock(musicLock_);
    state_.store(opened ? State::Open : State::Silent, std::memory_order_release);
    if (opened && musicWanted != nullptr) musicWanted->startMusic();
    if (opened && paused_) applyPause();
}

std::shared_ptr<MixerDevice> openDevice(const char* fallbackDriver) {
    static std::mutex sharing;
    static std::weak_ptr<MixerDevice> shared;
    std::lock_guard lock(sharing);
    if (auto existing = shared.lock()) return existing;
    auto device = std::make_shared<MixerDevice>(fallbackDriver);
    shared = device;
    return device;
}

// A checked sound file, decoded the first time it is played: decoding every clip of a scene at
// load would make the load wait for sounds that may never play, and needs the device open.
struct MixerClip : ClipData {
    MixerClip(std::shared_ptr<MixerDevice> d, std::string p) : device(std::move(d)), path(std::move(p)) {}
    Mix_Chunk* decoded() {
        std::lock_guard lock(decoding);
        if (chunk == nullptr && !failed) {
            chunk.reset(Mix_LoadWAV(path.c_str()));
            failed = chunk == nullptr;
            if (failed) debugLog("audio: cannot decode sound clip '" + path + "': " + Mix_GetError());
        }
        return chunk.get();
    }
    std::shared_ptr<MixerDevice> device;
    std::string path;
    std::mutex decoding;
    ChunkHandle chunk;  // after the device, so it is freed while the device is still there
    bool failed = false;
};

void MixerPlayer::playOneShot(const Clip& clip) {
    auto* mixed = dynamic_cast<MixerClip*>(clip.data.get());
    const SoundLevels levels = this->levels();
    if (mixed == nullptr || !device_->isOpen() || !effectsHeard(levels)) return;
    Mix_Chunk* chunk = mixed->decoded();
    if (chunk == nullptr) return;
    // The clip's own volume, set before it starts, so not a sample is mixed at another one.
    Mix_VolumeChunk(chunk, mixerVolume(levels.effects));
    // Any free channel; when all are busy the sound is skipped rather than cutting another off.
    Mix_PlayChannel(-1, chunk, 0);
}

class MixerAudio : public AudioBackend {
public:
    explicit MixerAudio(std::shared_ptr<MixerDevice> device) : device_(std::move(device)) {}

    std::shared_ptr<ClipData> loadClip(const std::string& path, std::string& error) override {
        if (!checkSoundFile(path, "sound clip", error)) return nullptr;
        return std::make_shared<MixerClip>(device_, path);
    }

    bool checkMusic(const std::string& path, std::string& error) override { return checkSoundFile(path, "music", error); }

    std::unique_ptr<SoundPlayer> createPlayer(const MusicDef& music) override { return std::make_unique<MixerPlayer>(device_, music); }

    void awaitDevice() override { device_->awaitOpen(); }
    void setPaused(bool paused) override {
        AudioBackend::setPaused(paused);
        device_->setPaused(paused);
    }

private:
    std::shared_ptr<MixerDevice> device_;
};

}  // namespace

std::unique_ptr<AudioBackend> createMixerAudioWithFallback(const char* fallbackDriver) {
    return std::make_unique<MixerAudio>(openDevice(fallbackDriver));
}

std::unique_ptr<AudioBackend> createMixerAudio() { return createMixerAudioWithFallback("dummy"); }

}  // namespace gv
