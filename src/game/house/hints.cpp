// Hints: one for each stage of the game, Japanese and English, unlocked by a rewarded advert
// and free again for the rest of the game scene; most also have an answer.
#include "game/house/hints.h"

#include <string>

#include "game/house/progress_table.h"
#include "game/house/shared_steps.h"

namespace gloamvale {

void Hints::bind(gv::Binder& binder) {
    HINTS_PICTURES(GV_BIND_NODE)
    HINTS_HANDLERS(GV_BIND_HANDLER)
    // hintN, hintNja and hintNen and the flag hintNmita for every hint; tipNja and tipNen for one
    // with an answer.
    for (size_t i = 0; i < hints_.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        HintTexts& texts = hints_[i];
        binder.node("hint" + n, texts.card);
        binder.node("hint" + n + "ja", texts.ja);
        binder.node("hint" + n + "en", texts.en);
        binder.flag("hint" + n + "mita", seen_[i]);
        if (kHintData[i].answered) {
            binder.node("tip" + n + "ja", texts.tipJa);
            binder.node("tip" + n + "en", texts.tipEn);
        }
    }
    notReady_.attach(hintmadatext);
}

namespace {
// Shows the counterpart of the first shown picture of `from`, in the given order.
void flipFirstShown(std::initializer_list<std::pair<Node*, Node*>> pairs) {
    for (const auto& [from, to] : pairs) {
        if (!from->shownInScene()) continue;
        hide(from);
        show(to);
        return;
    }
}
}  // namespace

// The first step of the game's route not done yet picks the hint.
int Hints::currentHintStage() const {
    // One hint for each stage of the route, and one for when the whole route is done.
    static_assert(kHints == progress::kHintCount);
    int stage = 1;
    for (const progress::HintStage& step : progress::kHintStages) {
        if (!progress::stageDone(state, step)) return stage;
        ++stage;
    }
    return kHints;
}

bool& Hints::hintSeen(int hint) { return seen_[static_cast<size_t>(hint - 1)]; }

// The panel always opens in Japanese and on the hint.
void Hints::openHintPanel(int hint) {
    const HintTexts& texts = hints_[static_cast<size_t>(hint - 1)];
    holdOverlay(Hint);
    if (texts.tipJa != nullptr) {
        show(hintkotaekirikaebotan);
        show(nihongokotaebotan);
    }
    show(gengobotan);
    show(eigobotan);
    show(hintkesubotan);
    show(texts.card);
    show(texts.ja);
}

void Hints::hintbotantap() {
    play(sounds.ketteikuriaon);
    const int stage = currentHintStage();
    if (hintSeen(stage)) {
        openHintPanel(stage);
    } else if (house.rewardedAd && house.rewardedAd->isLoaded()) {
        holdOverlay(Hint);
        show(hintkakunin);
    } else {
        // Without a word the button would seem broken: say the video is not ready yet, in a
        // notice that holds nothing up, so the tap still does nothing more.
        notReady_.show(House::noticeSpots(kNotReadySize), house.reachableButtons(), house.framesPerSecond());
    }
}

void Hints::hintno() {
    play(sounds.ketteikuriaon);
    releaseOverlay(Hint);
    hide(hintkakunin);
}

void Hints::hintyes() {
    play(sounds.ketteikuriaon);
    if (!house.rewardedAd || !house.rewardedAd->isLoaded()) return;
    releaseOverlay(Hint);
    hide(hintkakunin);
    house.rewardedAd->show();
}

// The last per-frame section: a reward unlocks and shows the hint of the stage the panel opens
// in. A reward may come late, after its advert has closed and the player has gone on playing, so
// it waits while anything holds the overlay (a scene playing, a pop-up waiting for its tap, a
// dialog); once the ending has begun it is never shown.
void Hints::hintSection() {
    if (!state.hinthyouji || overlayHeld() || house.endingBegun()) return;
    const int stage = currentHintStage();
    openHintPanel(stage);
    hintSeen(stage) = true;
    state.hinthyouji = false;
}

void Hints::hintkotaekirikaetap() {
    play(sounds.ketteikuriaon);
    flipFirstShown({{nihongohintbotan, nihongokotaebotan},
                    {nihongokotaebotan, nihongohintbotan},
                    {eigohintbotan, eigokotaebotan},
                    {eigokotaebotan, eigohintbotan}});
    // Hint texts in Japanese, then in English, then the answers: the first shown flips side.
    for (int pass = 0; pass < 4; ++pass) {
        for (const HintTexts& t : hints_) {
            if (t.tipJa == nullptr) continue;
            Node* from = pass == 0 ? t.ja : pass == 1 ? t.en : pass == 2 ? t.tipJa : t.tipEn;
            Node* to = pass == 0 ? t.tipJa : pass == 1 ? t.tipEn : pass == 2 ? t.ja : t.en;
            if (!from->shownInScene()) continue;
            hide(from);
            show(to);
            return;
        }
    }
}

// The side (hint or answer) stays across a change of language.
void Hints::gengobotantap() {
    play(sounds.ketteikuriaon);
    const bool toEnglish = eigobotan->shownInScene();
    if (!toEnglish && !nihongobotan->shownInScene()) return;
    hide(toEnglish ? eigobotan : nihongobotan);
    show(toEnglish ? nihongobotan : eigobotan);
    // The first shown text among the hints with an answer (or among those without) flips language.
    auto flipFirst = [&](auto fromOf, auto toOf, bool answered) {
        for (const HintTexts& t : hints_) {
            if ((t.tipJa != nullptr) != answered || !fromOf(t)->shownInScene()) continue;
            hide(fromOf(t));
            show(toOf(t));
            return;
        }
    };
    const auto ja = [](const HintTexts& t) { return t.ja; };
    const auto en = [](const HintTexts& t) { return t.en; };
    const auto tipJa = [](const HintTexts& t) { return t.tipJa; };
    const auto tipEn = [](const HintTexts& t) { return t.tipEn; };
    constexpr bool answered = true;
    constexpr bool unanswered = false;
    Node* const offerAnswer = toEnglish ? nihongokotaebotan : eigokotaebotan;
    Node* const offerHint = toEnglish ? nihongohintbotan : eigohintbotan;
    if (offerAnswer->shownInScene()) {
        hide(offerAnswer);
        show(toEnglish ? eigokotaebotan : nihongokotaebotan);
        if (toEnglish) flipFirst(ja, en, answered);
        else flipFirst(en, ja, answered);
    } else if (offerHint->shownInScene()) {
        hide(offerHint);
        show(toEnglish ? eigohintbotan : nihongohintbotan);
        if (toEnglish) flipFirst(tipJa, tipEn, answered);
        else flipFirst(tipEn, tipJa, answered);
    } else if (toEnglish) {
        flipFirst(ja, en, unanswered);
    } else {
        flipFirst(en, ja, unanswered);
    }
}

void Hints::hintkesu() {
    releaseOverlay(Hint);
    for (const HintTexts& t : hints_) hide(t.card);
    for (const HintTexts& t : hints_) hide(t.ja);
    for (const HintTexts& t : hints_) hide(t.en);
    for (const HintTexts& t : hints_)
        if (t.tipJa != nullptr) hide(t.tipJa);
    for (const HintTexts& t : hints_)
        if (t.tipEn != nullptr) hide(t.tipEn);
    for (Node* n : {hintkotaekirikaebotan, nihongohintbotan, nihongokotaebotan, eigohintbotan, eigokotaebotan, gengobotan, eigobotan,
                    nihongobotan, hintkesubotan})
        hide(n);
}

}  // namespace gloamvale
