#pragma once

// The mechanics of the house's puzzle panels, shared by every area that has one: ring panels, whose
// dials each step through a ring of pictures, and code panels, whose answer is an order of taps.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "game/house/game_state.h"
#include "game/house/ordered_code.h"

namespace gloamvale {

class House;

// A tap on one dial of a ring panel: the tap sound, the next picture of its ring and — only on the
// tap that has just brought this dial to the picture at `answer` — the check of the other dials'
// answers and of what the player must have seen first; when all hold, the overlay is held and
// `opens` starts. Wrong input earns only the tap sound.
void ringPanelTap(House& house, std::span<Node* const> ring, size_t answer, std::initializer_list<const Node*> otherAnswers,
                  bool seenTheClue, std::string_view opens);

// One dial of a ring panel: the pictures a tap steps through, and the place of its answer in them.
struct RingDial {
    std::span<Node* const> ring;
    size_t answer = 0;
};

// The place of `name` in `names` (a ring's pictures by their suffixes), for answer tables written
// as the player reads them: placeOf(kBarColours, "kiiro"). A name not there does not compile.
consteval size_t placeOf(std::span<const std::string_view> names, std::string_view name) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return i;
    throw "not one of the ring's pictures";
}

// A ring panel given as data: every dial's ring and answer, once. The rings are views of the area's
// own arrays of pictures, which outlive the panel.
class RingPanel {
public:
    RingPanel(std::initializer_list<RingDial> dials, std::string_view opens) : dials_(dials), opens_(opens) {}
    // Dials alike, held in one array of rings: rings[i] opens at the place answers[i].
    template <size_t Pictures, size_t Dials>
    RingPanel(std::array<std::array<Node*, Pictures>, Dials>& rings, const std::array<size_t, Dials>& answers, std::string_view opens)
        : opens_(opens) {
        for (size_t i = 0; i < Dials; ++i) dials_.push_back({rings[i], answers[i]});
    }

    // A tap on dial `dial` (see ringPanelTap), and one that steps its ring the other way round.
    void tap(House& house, size_t dial, bool seenTheClue = true) const;
    void tapBackward(House& house, size_t dial, bool seenTheClue = true) const;
    // Every picture of every dial hidden, as the panel is left.
    void hideAll() const;

private:
    // Whether every dial but `dial` shows its answer.
    bool othersAnswered(size_t dial) const;

    std::vector<RingDial> dials_;
    std::string_view opens_;
};

// A tap on one button of a code panel: the tap sound always; the tap that completes the code holds
// the overlay and starts `opens`.
void codePanelTap(House& house, OrderedCode code, char button, std::string_view opens);

}  // namespace gloamvale
