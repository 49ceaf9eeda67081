// Hints: one for each stage of the game, Japanese and English, unlocked by a rewarded advert
// and free again for the rest of the game scene; most also have an answer.
#include <array>

#include "game/areas/shared_steps.h"

namespace gloamvale {

using G = gloamvalehomescript;

namespace {
constexpr int kHints = 27;
constexpr int kWithAnswer[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 17, 19, 20, 21, 23, 24, 25, 26};
constexpr int kWithoutAnswer[] = {13, 14, 18, 22, 27};

bool hasAnswer(int hint) {
    for (int n : kWithAnswer)
        if (n == hint) return true;
    return false;
}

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
struct G::HintTexts {
    Node* card;
    Node* ja;
    Node* en;
    Node* tipJa;  // null when the hint has no answer
    Node* tipEn;
};

std::array<G::HintTexts, 27> G::hintTexts() const {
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
int G::currentHintStage() const {
    const bool eggFound = on(tamagoaikon) || on(tamagotobekonaikon) || on(bekoneggaikon) || on(siyougobekonegg);
    const bool baconFound = on(bekonaikon) || on(tamagotobekonaikon) || on(bekoneggaikon) || on(siyougobekonegg);
    const bool done[kHints - 1] = {
        heya1dooraketa,
        heya1kartenaketa,
        found(kuropenaikon, siyougokuropen),
        found(gosyokupenaikon, siyougogosyokupen),
        heya2dooraketa,
        heya2kartenaketa,
        found(zoukinaikon, siyougozoukin),
        found(kulackeraikon, siyougokulacker),
        on(siyougokulacker),
        eggFound,
        baconFound,
        found(flypanaikon, siyougoflypan),
        found(hasigoaikon, siyougohasigo),
        on(siyougohasigo),
        found(kaigaaikon, siyougokaiga),
        sekizouugokimita,
        found(hasamiaikon, siyougohasami),
        on(siyougohasami),
        found(rimokonaikon, siyougorimokon),
        found(driveraikon, siyougodriver),
        on(marumetakamiaikon) || on(angoukamiaikon) || on(siyougoangoukami),
        on(angoukamiaikon) || on(siyougoangoukami),
        on(siyougoangoukami),
        found(mattiaikon, siyougomatti),
        dorakyurakanokeaketa,
        found(kagiaikon, siyougokagi),
    };
    for (int i = 0; i < kHints - 1; ++i)
        if (!done[i]) return i + 1;
    return kHints;
}

bool& G::hintSeen(int hint) {
    bool* seen[kHints] = {&hint1mita, &hint2mita, &hint3mita, &hint4mita, &hint5mita, &hint6mita, &hint7mita, &hint8mita, &hint9mita, &hint10mita, &hint11mita, &hint12mita, &hint13mita, &hint14mita, &hint15mita, &hint16mita, &hint17mita, &hint18mita, &hint19mita, &hint20mita, &hint21mita, &hint22mita, &hint23mita, &hint24mita, &hint25mita, &hint26mita, &hint27mita};
    return *seen[hint - 1];
}

// The panel always opens in Japanese and on the hint.
void G::openHintPanel(int hint) {
    const HintTexts texts = hintTexts()[static_cast<size_t>(hint - 1)];
    holdOverlay(Hint);
    if (hasAnswer(hint)) {
        show(hintkotaekirikaebotan);
        show(nihongokotaebotan);
    }
    show(gengobotan);
    show(eigobotan);
    show(hintkesubotan);
    show(texts.card);
    show(texts.ja);
}

void G::hintbotantap() {
    audioSource->playOneShot(ketteikuriaon);
    const int stage = currentHintStage();
    if (hintSeen(stage)) {
        openHintPanel(stage);
    } else if (rewardedAd && rewardedAd->isLoaded()) {
        holdOverlay(Hint);
        show(hintkakunin);
    } else {
        // Without a word the button would seem broken: say the video is not ready yet.
        holdOverlay(Action);
        show(hintmadatext);
    }
}

void G::hintno() {
    audioSource->playOneShot(ketteikuriaon);
    releaseOverlay(Hint);
    hide(hintkakunin);
}

void G::hintyes() {
    audioSource->playOneShot(ketteikuriaon);
    if (!rewardedAd || !rewardedAd->isLoaded()) return;
    releaseOverlay(Hint);
    hide(hintkakunin);
    rewardedAd->show();
}

// The last per-frame section: a reward unlocks and shows the hint of the stage the panel opens
// in. A reward may come late, after its advert has closed and the player has gone on playing, so
// it waits while anything holds the overlay (a scene playing, a pop-up waiting for its tap, a
// dialog); once the ending has begun it is never shown.
void G::hintSection() {
    if (!hinthyouji || overlayHeld() || endingBegun()) return;
    const int stage = currentHintStage();
    openHintPanel(stage);
    hintSeen(stage) = true;
    hinthyouji = false;
}

void G::hintkotaekirikaetap() {
    audioSource->playOneShot(ketteikuriaon);
    flipFirstShown({{nihongohintbotan, nihongokotaebotan}, {nihongokotaebotan, nihongohintbotan},
                    {eigohintbotan, eigokotaebotan}, {eigokotaebotan, eigohintbotan}});
    const auto all = hintTexts();
    // Hint texts in Japanese, then in English, then the answers: the first shown flips side.
    for (int pass = 0; pass < 4; ++pass) {
        for (int n : kWithAnswer) {
            const HintTexts& t = all[static_cast<size_t>(n - 1)];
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
void G::gengobotantap() {
    audioSource->playOneShot(ketteikuriaon);
    const bool toEnglish = eigobotan->shownInScene();
    if (!toEnglish && !nihongobotan->shownInScene()) return;
    hide(toEnglish ? eigobotan : nihongobotan);
    show(toEnglish ? nihongobotan : eigobotan);
    const auto all = hintTexts();
    auto flipFirst = [&](auto fromOf, auto toOf, std::initializer_list<int> hints) {
        for (int n : hints) {
            const HintTexts& t = all[static_cast<size_t>(n - 1)];
            if (!fromOf(t)->shownInScene()) continue;
            hide(fromOf(t));
            show(toOf(t));
            return;
        }
    };
    const auto ja = [](const HintTexts& t) { return t.ja; };
    const auto en = [](const HintTexts& t) { return t.en; };
    const auto tipJa = [](const HintTexts& t) { return t.tipJa; };
    const auto tipEn = [](const HintTexts& t) { return t.tipEn; };
    const std::initializer_list<int> answered = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 16, 17, 19, 20, 21, 23, 24, 25, 26};
    const std::initializer_list<int> unanswered = {13, 14, 18, 22, 27};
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

void G::hintkesu() {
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
