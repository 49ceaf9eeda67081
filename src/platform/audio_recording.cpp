/*
 * Turns sound calls into a list of events, either in place of a real backend or beside one.
 * RecordingAudio checks files and plays nothing, while RecordedAudio wraps another backend and
 * pairs each of its players with a recording twin. The players of a backend append to one sink
 * through a raw pointer and without a lock, so the sink must outlive them.
 */
#include "platform/audio.h"
#include "platform/audio_internal.h"

namespace gv {
namespace {

// Nothing to decode: the file was checked, which is all a silent run needs.
struct RecordedClip : ClipData {};

class RecordingPlayer : public SoundPlayer {
public:
    RecordingPlayer(std::vector<SoundEvent>* sink, MusicDef music) : sink_(sink), music_(std::move(music)) {
        // Inside a constructor this runs RecordingPlayer's own play(), so the MusicPlay event is
        // in the sink before createPlayer returns.
        if (!music_.file.empty() && music_.playOnLoad) play();
    }

    void playOneShot(const Clip& clip) override {
        // Judged by the levels at the moment of the call: with effects off or at 0 no event is
        // left. Music events are recorded whatever the levels.
        if (clip && effectsHeard(levels_)) sink_->push_back({SoundEvent::Kind::OneShot, clip.name});
    }
    void play() override {
        if (music_.file.empty()) return;
        sink_->push_back({SoundEvent::Kind::MusicPlay, music_.file});
        playing_ = true;
    }
    void stop() override {
        if (music_.file.empty()) return;
        // Recorded even when nothing was playing, so two stops in a row leave two events.
        sink_->push_back({SoundEvent::Kind::MusicStop, {}});
        playing_ = false;
    }
    // A track that does not loop would end by itself; without sound there is no end to see, so it
    // counts as playing until stopped.
    bool musicPlaying() const override { return playing_; }
    void setLevels(const SoundLevels& levels) override { levels_ = levels; }
    SoundLevels levels() const override { return levels_; }

private:
    std::vector<SoundEvent>* sink_;
    MusicDef music_;
    bool playing_ = false;
    SoundLevels levels_;
};

// Heard and recorded alike: what one player does, the other does too.
class RecordedPlayer : public SoundPlayer {
public:
    // Both halves receive the same music definition and each starts a playOnLoad track itself, so
    // calling play() here would record it twice.
    RecordedPlayer(std::unique_ptr<SoundPlayer> heard, std::vector<SoundEvent>* sink, const MusicDef& music)
        : heard_(std::move(heard)), recorded_(sink, music) {}

    void playOneShot(const Clip& clip) override {
        heard_->playOneShot(clip);
        recorded_.playOneShot(clip);
    }
    void play() override {
        heard_->play();
        recorded_.play();
    }
    void stop() override {
        heard_->stop();
        recorded_.stop();
    }
    // Answered by the recording half, so the result does not depend on whether a device is open or
    // the track could be decoded.
    bool musicPlaying() const override { return recorded_.musicPlaying(); }
    void setLevels(const SoundLevels& levels) override {
        heard_->setLevels(levels);
        recorded_.setLevels(levels);
    }
    SoundLevels levels() const override { return recorded_.levels(); }

private:
    std::unique_ptr<SoundPlayer> heard_;
    RecordingPlayer recorded_;
};

class RecordedAudio : public AudioBackend {
public:
    RecordedAudio(std::unique_ptr<AudioBackend> heard, std::vector<SoundEvent>* sink) : heard_(std::move(heard)), sink_(sink) {}

    // The clip must come from the wrapped backend, because its player has to recognise the data:
    // MixerPlayer drops a clip that is not a MixerClip.
    std::shared_ptr<ClipData> loadClip(const std::string& path, std::string& error) override { return heard_->loadClip(path, error); }
    bool checkMusic(const std::string& path, std::string& error) override { return heard_->checkMusic(path, error); }
    std::unique_ptr<SoundPlayer> createPlayer(const MusicDef& music) override {
        return std::make_unique<RecordedPlayer>(heard_->createPlayer(music), sink_, music);
    }
    void awaitDevice() override { heard_->awaitDevice(); }
    void setPaused(bool paused) override {
        AudioBackend::setPaused(paused);
        heard_->setPaused(paused);
    }

private:
    std::unique_ptr<AudioBackend> heard_;
    std::vector<SoundEvent>* sink_;
};

class RecordingAudio : public AudioBackend {
public:
    // Without a sink the events are still kept, just where nobody reads them.
    explicit RecordingAudio(std::vector<SoundEvent>* sink) : sink_(sink != nullptr ? sink : &unread_) {}

    std::shared_ptr<ClipData> loadClip(const std::string& path, std::string& error) override {
        if (!checkSoundFile(path, "sound clip", error)) return nullptr;
        return std::make_shared<RecordedClip>();
    }
    bool checkMusic(const std::string& path, std::string& error) override { return checkSoundFile(path, "music", error); }
    std::unique_ptr<SoundPlayer> createPlayer(const MusicDef& music) override { return std::make_unique<RecordingPlayer>(sink_, music); }

private:
    // With a null sink the players point at this member, so the backend must then outlive them.
    std::vector<SoundEvent> unread_;
    std::vector<SoundEvent>* sink_;
};

}  // namespace

std::unique_ptr<AudioBackend> createRecordingAudio(std::vector<SoundEvent>* sink) { return std::make_unique<RecordingAudio>(sink); }

// Takes over the heard backend. The sink must not be null here, as only RecordingAudio puts a list
// of its own in its place.
std::unique_ptr<AudioBackend> createRecordedAudio(std::unique_ptr<AudioBackend> heard, std::vector<SoundEvent>* sink) {
    return std::make_unique<RecordedAudio>(std::move(heard), sink);
}

}  // namespace gv
