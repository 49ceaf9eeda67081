#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "game/mechanics/ordered_code.h"
#include "game/saved_game.h"
#include "platform/adverts.h"
#include "platform/node.h"
#include "platform/script.h"

namespace gv {
class KeyValueStore;
}

namespace gloamvale {

using gv::Node;
using gv::Sequence;

// The game scene's one controller: every field, handler and timed sequence of the house.
// Its code is split by area of the game (controller/, navigation/, inventory/, areas/, ...); the
// fields are declared once, in fields.inc.
class gloamvalehomescript : public gv::Script {
public:
    gloamvalehomescript() = default;

    void bind(gv::Binder& binder) override;
    void awake() override;
    void start() override;
    void update() override;
    void end() override;

    // ---- Fields, grouped as the game groups them ----
#define GV_TEXT_FIELD(name, value) std::string name = value;
#define GV_SHARED_TEXT_FIELD(name, value) static inline std::string name = value;
#define GV_INT_FIELD(name, value) int name = value;
#define GV_FLAG_FIELD(name, value) bool name = value;
#define GV_FLOAT_FIELD(name, value) float name = value;
#define GV_NODE_FIELD(name) Node* name = nullptr;
#define GV_TOGGLE_FIELD(name) Node* name = nullptr;
#define GV_CLIP_FIELD(name) gv::Clip name;
#define GV_SOUND_PLAYER_FIELD(name) gv::SoundPlayer* name = nullptr;
#define GV_ADVERT_FIELD(name) std::shared_ptr<gv::Advert> name;
#include "game/controller/fields.inc"
#include "game/controller/field_macros_end.inc"

    // ---- Handlers and timed sequences, declared and bound from handlers.inc ----
#define GV_HANDLER_ENTRY(name) void name();
#define GV_SEQUENCE_ENTRY(name) Sequence name();
#include "game/controller/handlers.inc"
#undef GV_HANDLER_ENTRY
#undef GV_SEQUENCE_ENTRY

    // Who keeps the overlay `uwagaki` up (controller/overlay.cpp). It is shown while anyone holds
    // it, and each holder lets go only of its own hold, so none can take it away from under
    // another: closing the hint panel leaves a running scene blocked, and a scene that ends under
    // the open panel leaves the panel modal. The house's long actions share one hold: each starts
    // from a tap the overlay of the one before would have swallowed, so they never overlap.
    enum class OverlayHolder : unsigned {
        Curtain,      // the start fade; the ending, from the front door to the end of its fade
        Action,       // a timed sequence or a motion of the house, and the pop-up or notice it ends on
        TitleDialog,  // the way back to the title, until the title scene is loaded
        Hint,         // the hint confirmation and the hint panel
    };
    using enum OverlayHolder;

private:
    void holdOverlay(OverlayHolder holder);
    void releaseOverlay(OverlayHolder holder);
    bool overlayHeld() const { return overlayHolders != 0; }
    void showBarsInactive();
    unsigned overlayHolders = 0;  // one bit per holder

    // Creation (controller/creation.cpp).
    void recordMovingPictures();
    void readSaveSlots();
    void showNewGameHall();

    // Saving and restoring (persistence/; what is saved is in state/progress_table.h).
    void saved0();
    void restoreSavedGame();

    // Per-frame sections (controller/overlay.cpp, animation/motions.cpp).
    void overlayFadeSection();
    void heya4obake1Section();
    void heya4obake2Section();
    void heya4obake3Section();
    void hidarityoutinSection();
    void migityoutinSection();
    void rouka2kaiobakeSection();
    void marumetakamiSection();
    void ranpuSection();
    void nigeruoniSection();

    // Item bar (inventory/).
    void openEnlargedView(int item);
    void hideEnlargedViewsExcept(int item);
    void showItemPage(Node* page);
    void joinOrShow(Node* otherHalf, Node* found);
    void switchAllTogglesOff();

    // Views (navigation/).
    void showHallVariant();
    void showCorridorVariant();
    void showHeya1DoorSide();
    void showHeya2DoorSide();
    void showKitchenSinkSide();
    void showRouka2Variant();
    void showRouka2LadderSide();
    void showHeya3DoorSide();
    void showHeya3OppositeSide();
    void showHeya4DoorSide();
    void showHeya4OppositeSide();
    void resetStatue();

    // Panels whose buttons each step through a ring of pictures (mechanics/ring_panels.cpp).
    void ringPanelTap(std::span<Node* const> ring, size_t answer, std::initializer_list<const Node*> otherAnswers,
                      bool seenTheClue, std::string_view sequence);
    // Panels whose answer is an order of taps (mechanics/code_panels.cpp).
    void codePanelTap(OrderedCode code, char button, std::string_view opens);

    // The entrance hall's panels (areas/genkan_hall.cpp).
    OrderedCode circleCode();
    void lockGivesWay(bool& opened);
    void leaveHall();
    void walkThrough(Node* panel, Node* room);

    // Room 1 (areas/heya1_room.cpp).
    std::array<Node*, 40> eyeCountDigits() const;
    void eyeCounterTap(int counter, size_t answer, std::initializer_list<const Node*> otherAnswers);
    void faceTap(std::span<Node* const> ring, size_t answer, std::initializer_list<const Node*> otherAnswers);
    // Containers open in steps and end on the item's pop-up (mechanics/containers.cpp).
    void containerOpens(Node* panel, Node* openWithItem);
    void itemTakenOut(Node* openWithItem, Node* openEmpty, Node* popup);

    // Room 2 (areas/heya2_room.cpp).
    OrderedCode cutleryCode();
    void tapHat(int pumpkin);
    std::array<Node*, 32> dartPictures() const;
    std::array<Node*, 12> birdPictures() const;
    void dartTap(int dart, size_t answer, std::initializer_list<const Node*> otherAnswers);
    void birdTap(int bird, size_t answer, std::initializer_list<const Node*> otherAnswers);

    // The kitchen (areas/kitchen_room.cpp).
    OrderedCode owlCode();
    OrderedCode eyeShapeCode();
    void fridgeDoorOpens(Node* panel, Node* openWithItem);
    std::array<Node*, 40> lockDigits() const;
    void lockWheelTap(int wheel, size_t answer, std::initializer_list<const Node*> otherAnswers);

    // The upper corridor (areas/rouka2kai_corridor.cpp).
    OrderedCode graveCode();
    void clearItemPositions();
    std::array<Node*, 20> arrowPictures() const;
    void arrowTap(int position, size_t answer, std::initializer_list<const Node*> otherAnswers);

    // Room 4 (areas/heya4_room.cpp).
    std::array<Node*, 26> dialLetters(int dial) const;
    void dialTap(int dial, bool forward);
    OrderedCode tailCode();

    // Hints (hints/hints.cpp).
public:
    struct HintTexts;

private:
    static constexpr int kHints = 27;
    std::array<HintTexts, kHints> hintTexts() const;
    int currentHintStage() const;
    bool& hintSeen(int hint);
    void openHintPanel(int hint);
    void hintSection();

    // Room 5 (areas/heya5_room.cpp).
    std::array<Node*, 17> footprintFrames() const;
    OrderedCode footprintCode();
    OrderedCode colourCode();
    OrderedCode cupboardCode();
    void cupboardKey(int key);

    // Room 3 (areas/heya3_room.cpp, areas/heya3_statue.cpp).
    OrderedCode figureCode();
    void showPaintingCloseUp(Node* closeUp);
    void statueHalfStep(int direction, bool leaning);
    void statueFace(int direction);

    // The ending (ending/ending.cpp).
    bool endingBegun() const;

    // Adverts (adverts/).
    void requestAdverts();
    void Requestinterstitial();
    void HandleAdClosed();
    void CreateAndLoadRewardedAd();
    void HandleRewardedAdClosed();
    void HandleUserEarnedReward();
    void retryFailedAdverts();
    void disconnectAdverts();

public:
    // The wait before a failed advert load is asked for again.
    struct AdvertRetry {
        int framesLeft = 0;
        int nextWaitSeconds = 5;
    };

private:
    AdvertRetry interstitialRetry;
    AdvertRetry rewardedRetry;
};

// Whether an item is in the bar, used, found: always the own active flag (see inventory/).
inline bool on(const Node* node) { return node->activeSelf(); }
inline void show(Node* node) { node->setActive(true); }
inline void hide(Node* node) { node->setActive(false); }

}  // namespace gloamvale
