#pragma once

// How an area writes each of its scene names once. An area keeps its names in lists, one macro per
// kind, in its <area>_names.h (room 4's, for one):
//
//     #define HEYA4_VIEWS(X) X(heya4doorgawadai) X(heya4doorgawa) ...   (its pictures, in as many lists
//     #define HEYA4_CLOSE_UPS(X) X(uekibatiup) X(tanukiup) ...           as reading them needs: views,
//     #define HEYA4_DRAWERS(X) ...  HEYA4_MOVING(X) ...                  close-ups, drawers, what moves)
//     #define HEYA4_HANDLERS(X) X(heya4doortap) X(uekibatitap) ...
//     #define HEYA4_STARTED_SEQUENCES(X) X(happakiru) ...   (bound, and started by this area)
//
// and hands each list one of the macros below: in its class,
//
//     HEYA4_VIEWS(GV_NODE_MEMBER)  HEYA4_HANDLERS(GV_HANDLER_MEMBER)  HEYA4_STARTED_SEQUENCES(GV_SEQUENCE_MEMBER)
//
// in its bind(gv::Binder& binder),
//
//     HEYA4_VIEWS(GV_BIND_NODE)  HEYA4_HANDLERS(GV_BIND_HANDLER)  HEYA4_STARTED_SEQUENCES(GV_BIND_STARTED_SEQUENCE)
//
// and for the constants its handlers start sequences by, `namespace started { HEYA4_STARTED_SEQUENCES(
// GV_STARTED_CONSTANT) }`: a mistyped name does not compile, and the loader refuses a scene that starts
// a sequence no script binds. Runs of names that follow a pattern (alfabet1a...alfabet3z) are listed
// nowhere: bindLetterRun, bindNodeRun and bindNumberedRun bind them into an array from the pattern. A
// sequence only the scene starts has a list of its own, bound by GV_BIND_SEQUENCE (the title's
// TITLE_SEQUENCES).
//
// The house's shared units (the item bar, the menu, saving...) keep their lists the same way at the
// top of their own header, and so does the title's controller.
#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/script.h"
#include "platform/sequence.h"

// ---- Members, one per name ----
#define GV_NODE_MEMBER(name) gv::Node* name = nullptr;
#define GV_CLIP_MEMBER(name) gv::Clip name;
#define GV_SOUND_PLAYER_MEMBER(name) gv::SoundPlayer* name = nullptr;
#define GV_HANDLER_MEMBER(name) void name();
#define GV_SEQUENCE_MEMBER(name) gv::Sequence name();
#define GV_STARTED_CONSTANT(name) inline constexpr std::string_view name = #name;

// ---- Binding, one statement per name, inside bind(gv::Binder& binder) ----
#define GV_BIND_NODE(name) binder.node(#name, name);
#define GV_BIND_TOGGLE(name) binder.toggle(#name, name);
#define GV_BIND_CLIP(name) binder.clip(#name, name);
#define GV_BIND_SOUND_PLAYER(name) binder.soundPlayer(#name, name);
#define GV_BIND_HANDLER(name) binder.handler(#name, [this] { name(); });
#define GV_BIND_SEQUENCE(name) binder.sequence(#name, [this] { return name(); });
// Values the scene may set, listed with the value they hold until it does: X(name, value).
#define GV_TEXT_MEMBER(name, value) std::string name = value;
#define GV_INT_MEMBER(name, value) int name = value;
#define GV_BIND_TEXT(name, value) binder.text(#name, name);
#define GV_BIND_INT(name, value) binder.integer(#name, name);
// A sequence the area both binds and starts by name: the binding, and the loader's promise check.
#define GV_BIND_STARTED_SEQUENCE(name) \
    GV_BIND_SEQUENCE(name)             \
    binder.startsSequence(#name);

namespace gloamvale {

// The 26 letters a..z, for runs named by letter.
inline constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";

// Binds a run of pictures whose names follow a pattern: nodes[i] under prefix + suffixes[i]
// ("tvbar1" and {"aka", "ao", ...} give tvbar1aka, tvbar1ao, ...). The binder copies each name. A run
// and its names of different lengths is a mistake in the code, refused when the scene loads.
inline void bindNodeRun(gv::Binder& binder, std::span<gv::Node*> nodes, std::string_view prefix,
                        std::span<const std::string_view> suffixes) {
    if (nodes.size() != suffixes.size())
        throw std::logic_error("the run " + std::string(prefix) + " has " + std::to_string(nodes.size()) + " pictures and " +
                               std::to_string(suffixes.size()) + " names");
    for (size_t i = 0; i < nodes.size(); ++i) binder.node(std::string(prefix).append(suffixes[i]), nodes[i]);
}

// nodes[i] under prefix + the i-th letter: ("alfabet1", 26 nodes) gives alfabet1a ... alfabet1z.
inline void bindLetterRun(gv::Binder& binder, std::span<gv::Node*> nodes, std::string_view prefix) {
    if (nodes.size() > kLetters.size()) throw std::logic_error("the run " + std::string(prefix) + " has more than 26 letters");
    for (size_t i = 0; i < nodes.size(); ++i) binder.node(std::string(prefix).append(1, kLetters[i]), nodes[i]);
}

// nodes[i] under prefix + (first + i) + suffix: ("hint", 27 nodes, "ja", 1) gives hint1ja ... hint27ja.
inline void bindNumberedRun(gv::Binder& binder, std::span<gv::Node*> nodes, std::string_view prefix, std::string_view suffix = "",
                            int first = 1) {
    for (size_t i = 0; i < nodes.size(); ++i)
        binder.node(std::string(prefix) + std::to_string(first + static_cast<int>(i)) + std::string(suffix), nodes[i]);
}

}  // namespace gloamvale
