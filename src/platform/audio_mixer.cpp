#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio.h"
#include "platform/audio_internal.h"
#include "platform/debug_log.h"

namespace gv {
namespace {

constexpr int kOneShotChannels = 16;

class MixerPlayer;

// SDL_mixer is one device per process with one music track, so every backend, clip and player
// shares this, and the device closes when the last of them is gone.
struct MixerDevice {
    bool open = false;                  // false: no driver worked, everything is silent
    MixerPlayer* musicOwner = nullptr;  // the player whose track SDL_mixer is playing

    ~MixerDevice() {
        if (!open) return;
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

bool tryOpen(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

std::shared_ptr<MixerDevice> openDevice(const char* fallbackDriver) {
    static std::weak_ptr<MixerDevice> shared;
    if (auto existing = shared.lock()) return existing;

    auto device = std::make_shared<MixerDevice>();
    Mix_Init(MIX_INIT_OGG);
    std::string firstError;
    if (tryOpen(firstError)) {
        device->open = true;
    } else {
        // SDL never picks its dummy driver by itself; ask for it only for this attempt, so the
        // next open tries the real device again.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, fallbackDriver, SDL_HINT_OVERRIDE);
        std::string secondError;
        device->open = tryOpen(secondError);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (device->open) {
            debugLog("audio: no sound device (" + firstError + "); playing through the '" +
                     std::string(fallbackDriver) + "' driver, which makes no sound");
        } else {
            debugLog("audio: no sound device (" + firstError + ") and the '" + std::string(fallbackDriver) +
                     "' driver failed too (" + secondError + "); running silent");
        }
    }
    if (device->open) Mix_AllocateChannels(kOneShotChannels);
    shared = device;
    return device;
}

struct MixerClip : ClipData {
    MixerClip(std::shared_ptr<MixerDevice> d, Mix_Chunk* c) : device(std::move(d)), chunk(c) {}
    ~MixerClip() override {
        if (chunk != nullptr) Mix_FreeChunk(chunk);
    }
    std::shared_ptr<MixerDevice> device;
    Mix_Chunk* chunk;
};

// A checked file while running silent: there is nothing to decode it for.
struct SilentClip : ClipData {};

class MixerPlayer : public SoundPlayer {
public:
    MixerPlayer(std::shared_ptr<MixerDevice> device, MusicDef def) : device_(std::move(device)), def_(std::move(def)) {
        if (device_->open && !def_.file.empty()) {
            music_ = Mix_LoadMUS(def_.file.c_str());
            if (music_ == nullptr) debugLog("audio: cannot play music '" + def_.file + "': " + Mix_GetError());
        }
        if (def_.playOnLoad) play();
    }

    ~MixerPlayer() override {
        stop();
        if (music_ != nullptr) Mix_FreeMusic(music_);
    }

    void playOneShot(const Clip& clip) override {
        auto* mixed = dynamic_cast<MixerClip*>(clip.data.get());
        if (mixed == nullptr || mixed->chunk == nullptr) return;
        // Any free channel; when all are busy the sound is skipped rather than cutting another off.
        Mix_PlayChannel(-1, mixed->chunk, 0);
    }

    void play() override {
        if (def_.file.empty()) return;
        silentPlaying_ = true;
        if (music_ == nullptr) return;
        // Playing a track again starts it from its beginning.
        if (Mix_PlayMusic(music_, def_.loop ? -1 : 1) == 0) {
            device_->musicOwner = this;
        } else {
            debugLog("audio: cannot play music '" + def_.file + "': " + Mix_GetError());
        }
    }

    void stop() override {
        silentPlaying_ = false;
        // The next scene's player may already have started its own track; leave that one alone.
        if (music_ == nullptr || device_->musicOwner != this) return;
        Mix_HaltMusic();
        device_->musicOwner = nullptr;
    }

    bool musicPlaying() const override {
        if (music_ == nullptr) return silentPlaying_;
        return device_->musicOwner == this && Mix_PlayingMusic() != 0;
    }

private:
    std::shared_ptr<MixerDevice> device_;
    MusicDef def_;
    Mix_Music* music_ = nullptr;
    bool silentPlaying_ = false;  // what would be playing, when there is no device to play it
};

class MixerAudio : public AudioBackend {
public:
    explicit MixerAudio(std::shared_ptr<MixerDevice> device) : device_(std::move(device)) {}

    std::shared_ptr<ClipData> loadClip(const std::string& path, std::string& error) override {
        if (!checkSoundFile(path, "sound clip", error)) return nullptr;
        if (!device_->open) return std::make_shared<SilentClip>();
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (chunk == nullptr) {
            error = "cannot decode sound clip '" + path + "': " + Mix_GetError();
            return nullptr;
        }
        return std::make_shared<MixerClip>(device_, chunk);
    }

    bool checkMusic(const std::string& path, std::string& error) override {
        if (!checkSoundFile(path, "music", error)) return false;
        if (!device_->open) return true;
        Mix_Music* music = Mix_LoadMUS(path.c_str());
        if (music == nullptr) {
            error = "cannot decode music '" + path + "': " + Mix_GetError();
            return false;
        }
        Mix_FreeMusic(music);
        return true;
    }

    std::unique_ptr<SoundPlayer> createPlayer(const MusicDef& music) override {
        return std::make_unique<MixerPlayer>(device_, music);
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
