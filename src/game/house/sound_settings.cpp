/*
 * Runs the sound card straight from the store: a button writes its key, flushes, hands the levels
 * to the scene's player and redraws the texts. Nothing is cached here, so the player and the card
 * both follow what the store returns. The scene's store, player and click must be set before a
 * button is used; opened and closed may be empty.
 */
#include "game/house/sound_settings.h"

#include <algorithm>

#include "game/own_settings.h"
#include "platform/key_value_store.h"
#include "platform/node.h"

namespace gloamvale {

namespace {
using namespace own_settings;

// A stored number outside 0 to kLoudest is pulled to the nearer end before use.
int volumeStep(gv::KeyValueStore& store, std::string_view key) { return std::clamp(store.getInt(key, kLoudest), 0, kLoudest); }

// Multiplied before dividing, since integer division first would turn every step below kLoudest
// into 0.
std::string percent(int step) { return std::to_string(step * 100 / kLoudest) + "%"; }
}  // namespace

void SoundSettings::bind(gv::Binder& binder){SOUND_SETTINGS_PICTURES(GV_BIND_NODE) SOUND_SETTINGS_HANDLERS(GV_BIND_HANDLER)}

gv::SoundLevels SoundSettings::storedLevels(gv::KeyValueStore& store) {
    gv::SoundLevels levels;
    levels.effectsOn = store.getInt(kEffectsOn, 1) != 0;
    // The cast keeps the fraction, giving a level from 0 to 1.
    levels.effects = static_cast<float>(volumeStep(store, kEffectsVolume)) / kLoudest;
    levels.music = static_cast<float>(volumeStep(store, kMusicVolume)) / kLoudest;
    return levels;
}

void SoundSettings::applyStoredLevels() { (*scene_.player)->setLevels(storedLevels(scene_.store())); }

void SoundSettings::click() { (*scene_.player)->playOneShot(*scene_.click); }

void SoundSettings::setteibotantap() {
    click();
    showValues();
    if (scene_.opened) scene_.opened();
    setteikaado->setActive(true);
}

void SoundSettings::setteitojiru() {
    click();
    setteikaado->setActive(false);
    if (scene_.closed) scene_.closed();
}

// Switched off, it says so in silence; switched on, the click is the proof.
void SoundSettings::koukaonkirikae() {
    gv::KeyValueStore& store = scene_.store();
    // A key never written counts as on, so the first tap stores 0.
    store.setInt(kEffectsOn, store.getInt(kEffectsOn, 1) != 0 ? 0 : 1);
    store.flush();
    applyStoredLevels();
    showValues();
    click();
}

void SoundSettings::koukaonryousageru() { step(kEffectsVolume, -1); }
void SoundSettings::koukaonryouageru() { step(kEffectsVolume, +1); }
void SoundSettings::ongakuonryousageru() { step(kMusicVolume, -1); }
void SoundSettings::ongakuonryouageru() { step(kMusicVolume, +1); }

// The click after the change, so the player hears the new effects' volume.
void SoundSettings::step(std::string_view key, int by) {
    gv::KeyValueStore& store = scene_.store();
    // Clamped again after the change, so lowering at 0 stores 0 and raising at kLoudest stores
    // kLoudest.
    store.setInt(key, std::clamp(volumeStep(store, key) + by, 0, kLoudest));
    store.flush();
    applyStoredLevels();
    showValues();
    click();
}

void SoundSettings::showValues() {
    gv::KeyValueStore& store = scene_.store();
    koukaonmoji->setText(store.getInt(kEffectsOn, 1) != 0 ? "ON" : "OFF");
    koukaonryoumoji->setText(percent(volumeStep(store, kEffectsVolume)));
    ongakuonryoumoji->setText(percent(volumeStep(store, kMusicVolume)));
}

}  // namespace gloamvale
