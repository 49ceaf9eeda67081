#pragma once

// Pieces shared by the audio backends, and the mixer's fallback made visible to tests.

#include <memory>
#include <string>

#include "platform/audio.h"

namespace gv {

// Whether `path` exists and starts like a WAV (RIFF....WAVE) or OGG (OggS) file. `what` names the
// kind of file in the error ("sound clip", "music").
bool checkSoundFile(const std::string& path, const char* what, std::string& error);

// The mixer backend, falling back to `fallbackDriver` when the usual driver has no device.
// createMixerAudio() uses "dummy"; a test passes a driver that cannot work to see the silent path.
std::unique_ptr<AudioBackend> createMixerAudioWithFallback(const char* fallbackDriver);

// Whether the effects are heard at these levels at all.
inline bool effectsHeard(const SoundLevels& levels) { return levels.effectsOn && levels.effects > 0.0f; }

}  // namespace gv
