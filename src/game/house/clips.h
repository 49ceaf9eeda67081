#pragma once

// Every sound clip of the game, written once, as the scenes name them. The game scene's clips
// become the members of Sounds and are bound under these names (the loader refuses a scene whose
// `clips:` and these differ); the title binds its own; the jumping behaviour brings one of its
// own. tools/make_audio.cpp makes each clip's sound with the recipe of the same name, so a clip
// listed here without a recipe, or a recipe for a clip no longer listed, does not build.
// No includes: the sound generator builds with the standard library alone.
// clang-format off
#define GLOAMVALE_HOUSE_CLIPS(CLIP)                                                                                  \
    CLIP(selecton) CLIP(ketteikuriaon) CLIP(itemgetnado) CLIP(dooropen) CLIP(doorclose) CLIP(karuimonookuoto)        \
    CLIP(tiisaioto) CLIP(kirakirakaidan) CLIP(kagiakeruoto) CLIP(hikidasioto) CLIP(todanaakeruoto) CLIP(kati)        \
    CLIP(reizoukoakeruoto) CLIP(kinzokuon) CLIP(kamihirakuoto) CLIP(onisakebigoe) CLIP(mamemakuoto)                  \
    CLIP(kartenakeruoto) CLIP(pendekakuoto) CLIP(yuureinooto) CLIP(haretuon) CLIP(bikkurioto) CLIP(torihabatakioto)  \
    CLIP(hukurounakigoe) CLIP(tamagoyakuoto) CLIP(jumpon) CLIP(karuibakuhatuon) CLIP(hasamioto) CLIP(happanoseoto)   \
    CLIP(biron) CLIP(kamiotiruoto) CLIP(hanabioto) CLIP(higatukuoto)
// clang-format on

#define GLOAMVALE_TITLE_CLIPS(CLIP) CLIP(botanoto)

// The sound player each scene plays its clips and its music through, as both scenes name it.
#define GLOAMVALE_SOUND_PLAYER(PLAYER) PLAYER(audioSource)

#define GLOAMVALE_BEHAVIOUR_CLIPS(CLIP) CLIP(jumpnooto)

#define GLOAMVALE_ALL_CLIPS(CLIP) GLOAMVALE_HOUSE_CLIPS(CLIP) GLOAMVALE_TITLE_CLIPS(CLIP) GLOAMVALE_BEHAVIOUR_CLIPS(CLIP)
