#pragma once

namespace gloamvale {

// The title's choice, handed to the game scene: on = continue the saved game, off = new game.
// It lives for the whole run of the program, across scene loads.
class startscript;
struct ContinueFlag {
    static inline bool tudukikarahajimeru = false;
};

inline bool gettudukikara() { return ContinueFlag::tudukikarahajimeru; }

}  // namespace gloamvale
