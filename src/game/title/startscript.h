#pragma once

#include <string>

#include "game/house/clips.h"
#include "game/house/passing_notice.h"
#include "game/house/sound_settings.h"
#include "game/title/startscript_names.h"
#include "platform/script.h"

namespace gv {
class Node;
}

namespace gloamvale {

// The title screen: a new game, or — once a game has been saved — continue it, or resume the game
// as it was last left when that is not the saved game. When the store
// had to move a damaged save file aside, or this run cannot save (the save is then still read),
// the first title of the run says so.
class startscript : public gv::Script {
public:
    void bind(gv::Binder& binder) override;
    void start() override;
    void update() override;
    void beforeTap() override;

private:
    TITLE_HANDLERS(GV_HANDLER_MEMBER)
    TITLE_SEQUENCES(GV_SEQUENCE_MEMBER)
    enum class Choice { NewGame, Continue, Resume };
    void choose(Choice choice);
    void tellAboutKeptAsideSave();
    void tellWhyThisRunCannotSave();
    void tellWhatWaits();

    // The kept-aside file the player has already been told about, so the notice comes once.
    static inline std::string toldAboutKeptAside;
    TITLE_SAVE_TEXTS(GV_TEXT_MEMBER)
    TITLE_SAVE_INTEGERS(GV_INT_MEMBER)
    TITLE_PICTURES(GV_NODE_MEMBER)
    GLOAMVALE_SOUND_PLAYER(GV_SOUND_PLAYER_MEMBER)
    GLOAMVALE_TITLE_CLIPS(GV_CLIP_MEMBER)  // botanoto

    // Over the sky of the house picture, where no button is; long enough to read the file's name.
    static constexpr gv::Vec2 kKeptAsideSpot{0, 300};
    PassingNotice keptAside_{{620, 300}, 8.0};
    static constexpr gv::Vec2 kCannotSaveSpot{0, 290};
    PassingNotice cannotSave_{{640, 330}, 8.0};
    bool cannotSaveWaiting_ = false;
    SoundSettings soundSettings_{{[this]() -> gv::KeyValueStore& { return store(); }, &audioSource, &botanoto, {}, {}}};
};

}  // namespace gloamvale
