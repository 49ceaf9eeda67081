#pragma once

// The game scene's one controller, as the scene, the log and the driver know it: it holds the
// house (the game state and what every area shares) and one unit per area of the game, binds
// them all under their own names, and runs their steps in a fixed order.
#include <string_view>

#include "game/areas/genkan/genkan.h"
#include "game/areas/heya1/heya1.h"
#include "game/areas/heya2/heya2.h"
#include "game/areas/heya3/heya3.h"
#include "game/areas/heya4/heya4.h"
#include "game/areas/heya5/heya5.h"
#include "game/areas/kitchen/kitchen.h"
#include "game/areas/rouka1kai/rouka1kai.h"
#include "game/areas/rouka2kai/rouka2kai.h"
#include "game/house/controller_adverts.h"
#include "game/house/ending.h"
#include "game/house/first_visit.h"
#include "game/house/game_menu.h"
#include "game/house/hints.h"
#include "game/house/house.h"
#include "game/house/item_bar.h"
#include "game/house/overlay.h"
#include "game/house/saving.h"
#include "game/house/sound_settings.h"
#include "platform/script.h"

namespace gloamvale {

class gloamvalehomescript : public gv::Script, private EngineVerbs {
public:
    // Out of line: building the house and its units is this file's work, not every includer's.
    gloamvalehomescript();
    ~gloamvalehomescript() override;

    void bind(gv::Binder& binder) override;
    void awake() override;
    void start() override;
    void update() override;
    void outOfSight() override;
    void end() override;
    void beforeTap() override;

private:
    // The engine's verbs, lent to the house.
    void startSequence(std::string_view name) override { Script::startSequence(name); }
    void stopSequence(std::string_view name) override { Script::stopSequence(name); }
    void loadScene(std::string_view name) override { Script::loadScene(name); }
    gv::KeyValueStore& store() const override { return Script::store(); }
    gv::AdvertService& adverts() const override { return Script::adverts(); }
    const gv::Settings& settings() const override { return Script::settings(); }
    int framesPerSecond() const override { return Script::framesPerSecond(); }
    std::vector<gv::Node*> reachableButtons() const override { return Script::reachableButtons(); }
    void outlineReachableButtons(double seconds) override { Script::outlineReachableButtons(seconds); }

    House house_{*this};
    Overlay overlay_{house_, saving_};
    ItemBar itemBar_{house_};
    GameMenu gameMenu_{house_};
    Hints hints_{house_};
    Saving saving_{house_};
    SceneAdverts sceneAdverts_{house_};
    Ending ending_{house_};
    // The areas ask their neighbours to be entered, so each is given those it opens on; a neighbour
    // made further down is only named here, never reached, until every area is made.
    EntranceHall entranceHall_{house_, lowerCorridor_, room1_, room2_};
    LowerCorridor lowerCorridor_{house_, entranceHall_, upperCorridor_};
    Room1 room1_{house_, entranceHall_};
    Room2 room2_{house_, entranceHall_, kitchen_};
    Kitchen kitchen_{house_, room2_};
    Room3 room3_{house_, upperCorridor_};
    Room4 room4_{house_, upperCorridor_};
    Room5 room5_{house_, upperCorridor_};
    UpperCorridor upperCorridor_{house_, room3_, room4_, room5_, lowerCorridor_};
    FirstVisit firstVisit_{house_, hints_};
    SoundSettings soundSettings_{{[this]() -> gv::KeyValueStore& { return store(); }, &house_.sounds.audioSource,
                                  &house_.sounds.ketteikuriaon, [this] { house_.holdOverlay(OverlayHolder::Settings); },
                                  [this] { house_.releaseOverlay(OverlayHolder::Settings); }}};
};

}  // namespace gloamvale
