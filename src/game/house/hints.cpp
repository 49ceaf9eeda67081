// Hints: one for each stage of the game, Japanese and English, unlocked by a rewarded advert
// and free again for the rest of the game scene; most also have an answer.
#include "game/house/hints.h"

#include <array>

#include "game/house/shared_steps.h"
#include "game/house/progress_table.h"

namespace gloamvale {

void Hints::bind(gv::Binder& binder) {
    GV_NODE(hintkakunin); GV_NODE(hintmadatext); GV_NODE(hint1); GV_NODE(hint2); GV_NODE(hint3); GV_NODE(hint4);
    GV_NODE(hint5); GV_NODE(hint6); GV_NODE(hint7); GV_NODE(hint8); GV_NODE(hint9); GV_NODE(hint10); GV_NODE(hint11);
    GV_NODE(hint12); GV_NODE(hint13); GV_NODE(hint14); GV_NODE(hint15); GV_NODE(hint16); GV_NODE(hint17);
    GV_NODE(hint18); GV_NODE(hint19); GV_NODE(hint20); GV_NODE(hint21); GV_NODE(hint22); GV_NODE(hint23);
    GV_NODE(hint24); GV_NODE(hint25); GV_NODE(hint26); GV_NODE(hint27); GV_NODE(hint1ja); GV_NODE(hint2ja);
    GV_NODE(hint3ja); GV_NODE(hint4ja); GV_NODE(hint5ja); GV_NODE(hint6ja); GV_NODE(hint7ja); GV_NODE(hint8ja);
    GV_NODE(hint9ja); GV_NODE(hint10ja); GV_NODE(hint11ja); GV_NODE(hint12ja); GV_NODE(hint13ja); GV_NODE(hint14ja);
    GV_NODE(hint15ja); GV_NODE(hint16ja); GV_NODE(hint17ja); GV_NODE(hint18ja); GV_NODE(hint19ja); GV_NODE(hint20ja);
    GV_NODE(hint21ja); GV_NODE(hint22ja); GV_NODE(hint23ja); GV_NODE(hint24ja); GV_NODE(hint25ja); GV_NODE(hint26ja);
    GV_NODE(hint27ja); GV_NODE(hint1en); GV_NODE(hint2en); GV_NODE(hint3en); GV_NODE(hint4en); GV_NODE(hint5en);
    GV_NODE(hint6en); GV_NODE(hint7en); GV_NODE(hint8en); GV_NODE(hint9en); GV_NODE(hint10en); GV_NODE(hint11en);
    GV_NODE(hint12en); GV_NODE(hint13en); GV_NODE(hint14en); GV_NODE(hint15en); GV_NODE(hint16en); GV_NODE(hint17en);
    GV_NODE(hint18en); GV_NODE(hint19en); GV_NODE(hint20en); GV_NODE(hint21en); GV_NODE(hint22en); GV_NODE(hint23en);
    GV_NODE(hint24en); GV_NODE(hint25en); GV_NODE(hint26en); GV_NODE(hint27en); GV_NODE(tip1ja); GV_NODE(tip2ja);
    GV_NODE(tip3ja); GV_NODE(tip4ja); GV_NODE(tip5ja); GV_NODE(tip6ja); GV_NODE(tip7ja); GV_NODE(tip8ja);
    GV_NODE(tip9ja); GV_NODE(tip10ja); GV_NODE(tip11ja); GV_NODE(tip12ja); GV_NODE(tip15ja); GV_NODE(tip16ja);
    GV_NODE(tip17ja); GV_NODE(tip19ja); GV_NODE(tip20ja); GV_NODE(tip21ja); GV_NODE(tip23ja); GV_NODE(tip24ja);
    GV_NODE(tip25ja); GV_NODE(tip26ja); GV_NODE(tip1en); GV_NODE(tip2en); GV_NODE(tip3en); GV_NODE(tip4en);
    GV_NODE(tip5en); GV_NODE(tip6en); GV_NODE(tip7en); GV_NODE(tip8en); GV_NODE(tip9en); GV_NODE(tip10en);
    GV_NODE(tip11en); GV_NODE(tip12en); GV_NODE(tip15en); GV_NODE(tip16en); GV_NODE(tip17en); GV_NODE(tip19en);
    GV_NODE(tip20en); GV_NODE(tip21en); GV_NODE(tip23en); GV_NODE(tip24en); GV_NODE(tip25en); GV_NODE(tip26en);
    GV_NODE(hintkotaekirikaebotan); GV_NODE(nihongokotaebotan); GV_NODE(nihongohintbotan); GV_NODE(eigokotaebotan);
    GV_NODE(eigohintbotan); GV_NODE(gengobotan); GV_NODE(eigobotan); GV_NODE(nihongobotan); GV_NODE(hintkesubotan);
    GV_HANDLER(hintbotantap); GV_HANDLER(hintyes); GV_HANDLER(hintno); GV_HANDLER(hintkotaekirikaetap);
    GV_HANDLER(gengobotantap); GV_HANDLER(hintkesu);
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

// The texts of every hint: its card, Japanese, English, and the answer in both, when it has one.
struct Hints::HintTexts {
    Node* card;
    Node* ja;
    Node* en;
    Node* tipJa;  // null when the hint has no answer
    Node* tipEn;
};

std::array<Hints::HintTexts, Hints::kHints> Hints::hintTexts() const {
    return {{{hint1, hint1ja, hint1en, tip1ja, tip1en},
            {hint2, hint2ja, hint2en, tip2ja, tip2en},
            {hint3, hint3ja, hint3en, tip3ja, tip3en},
            {hint4, hint4ja, hint4en, tip4ja, tip4en},
            {hint5, hint5ja, hint5en, tip5ja, tip5en},
            {hint6, hint6ja, hint6en, tip6ja, tip6en},
            {hint7, hint7ja, hint7en, tip7ja, tip7en},
            {hint8, hint8ja, hint8en, tip8ja, tip8en},
            {hint9, hint9ja, hint9en, tip9ja, tip9en},
            {hint10, hint10ja, hint10en, tip10ja, tip10en},
            {hint11, hint11ja, hint11en, tip11ja, tip11en},
            {hint12, hint12ja, hint12en, tip12ja, tip12en},
            {hint13, hint13ja, hint13en, nullptr, nullptr},
            {hint14, hint14ja, hint14en, nullptr, nullptr},
            {hint15, hint15ja, hint15en, tip15ja, tip15en},
            {hint16, hint16ja, hint16en, tip16ja, tip16en},
            {hint17, hint17ja, hint17en, tip17ja, tip17en},
            {hint18, hint18ja, hint18en, nullptr, nullptr},
            {hint19, hint19ja, hint19en, tip19ja, tip19en},
            {hint20, hint20ja, hint20en, tip20ja, tip20en},
            {hint21, hint21ja, hint21en, tip21ja, tip21en},
            {hint22, hint22ja, hint22en, nullptr, nullptr},
            {hint23, hint23ja, hint23en, tip23ja, tip23en},
            {hint24, hint24ja, hint24en, tip24ja, tip24en},
            {hint25, hint25ja, hint25en, tip25ja, tip25en},
            {hint26, hint26ja, hint26en, tip26ja, tip26en},
            {hint27, hint27ja, hint27en, nullptr, nullptr}}};
}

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

bool& Hints::hintSeen(int hint) {
    bool* seen[kHints] = {&state.hint1mita, &state.hint2mita, &state.hint3mita, &state.hint4mita, &state.hint5mita, &state.hint6mita, &state.hint7mita, &state.hint8mita, &state.hint9mita, &state.hint10mita, &state.hint11mita, &state.hint12mita, &state.hint13mita, &state.hint14mita, &state.hint15mita, &state.hint16mita, &state.hint17mita, &state.hint18mita, &state.hint19mita, &state.hint20mita, &state.hint21mita, &state.hint22mita, &state.hint23mita, &state.hint24mita, &state.hint25mita, &state.hint26mita, &state.hint27mita};
    return *seen[hint - 1];
}

// The panel always opens in Japanese and on the hint.
void Hints::openHintPanel(int hint) {
    const HintTexts texts = hintTexts()[static_cast<size_t>(hint - 1)];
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
    flipFirstShown({{nihongohintbotan, nihongokotaebotan}, {nihongokotaebotan, nihongohintbotan},
                    {eigohintbotan, eigokotaebotan}, {eigokotaebotan, eigohintbotan}});
    const auto all = hintTexts();
    // Hint texts in Japanese, then in English, then the answers: the first shown flips side.
    for (int pass = 0; pass < 4; ++pass) {
        for (const HintTexts& t : all) {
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
    const auto all = hintTexts();
    // The first shown text among the hints with an answer (or among those without) flips language.
    auto flipFirst = [&](auto fromOf, auto toOf, bool answered) {
        for (const HintTexts& t : all) {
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
    for (const HintTexts& t : hintTexts()) hide(t.card);
    for (const HintTexts& t : hintTexts()) hide(t.ja);
    for (const HintTexts& t : hintTexts()) hide(t.en);
    for (const HintTexts& t : hintTexts())
        if (t.tipJa != nullptr) hide(t.tipJa);
    for (const HintTexts& t : hintTexts())
        if (t.tipEn != nullptr) hide(t.tipEn);
    for (Node* n : {hintkotaekirikaebotan, nihongohintbotan, nihongokotaebotan, eigohintbotan, eigokotaebotan, gengobotan,
                    eigobotan, nihongobotan, hintkesubotan})
        hide(n);
}

}  // namespace gloamvale
