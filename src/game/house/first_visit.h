#pragma once

// The first new game of an install says once how to play, in a note that holds nothing up: it
// takes no tap, lies where no button is, and goes once the first item is in the bar or a few
// seconds after the first tap, and steps aside for a newer notice.
#include "game/house/hints.h"
#include "game/house/house.h"
#include "game/house/names.h"
#include "game/house/passing_notice.h"

// The note itself.
#define FIRST_VISIT_PICTURES(X) X(hajimetetebiki)

namespace gloamvale {

class FirstVisit : public HouseUnit {
public:
    // The note steps aside for the hints' notice.
    FirstVisit(House& home, const Hints& hints) : HouseUnit(home), hints_(hints) {}

    void bind(gv::Binder& binder);
    // At the start of a new game: shows the note if this install has never shown it.
    void greetNewGame();
    void beforeTap();
    // Per frame, after the game's own sections: moves the note off what a tap changed, and lets
    // it go when its time is up.
    void firstVisitSection();

private:
    bool anItemIsInTheBar() const;

    static constexpr gv::Vec2 kNoteSize{700, 200};
    PassingNotice note_{kNoteSize, 4.0};
    bool placeAgain_ = false;
    const Hints& hints_;
    FIRST_VISIT_PICTURES(GV_NODE_MEMBER)
};

}  // namespace gloamvale
