#pragma once

// Room 5: the handlers and timed sequences its buttons call by name, and the scene objects they
// use (the puzzles are told in heya5.cpp).
#include <array>

#include "game/house/house.h"
#include "game/house/ordered_code.h"

namespace gloamvale {

class Room5 : public HouseUnit {
public:
    using HouseUnit::HouseUnit;

    void bind(gv::Binder& binder);

private:
    // Called by name from the scene's buttons, and the timed sequences.
    Sequence asiatosyutugen();
    void heya5doortap();
    void asiatotap();
    void asiatosusumu();
    void asiatomodoru();
    Sequence asiatomigini();
    Sequence asiatohidarini();
    void migikanoketap();
    void asiatohidaritap();
    void asiatomigitap();
    Sequence migikanokehiraku();
    void heya5obaketap();
    Sequence obakeniranpu();
    void hidarikanoketap();
    void iroawaseakatap();
    void iroawaseaotap();
    void iroawasekiirotap();
    void iroawasemidoritap();
    void iroawaseorenjitap();
    void iroawasemurasakitap();
    Sequence hidarikanokehiraku();
    void heya5todanatap();
    void kanokekousa1tap();
    void kanokekousa2tap();
    void kanokekousa3tap();
    void kanokekousa4tap();
    void kanokekousa5tap();
    void kanokekousa6tap();
    void kanokekousa7tap();
    void kanokekousa8tap();
    void kanokekousa9tap();
    Sequence heya5todanahiraku();
    void takarabakotap();
    void takarabakouptap();
    Sequence takarabakohiraku();
    void heya5doorgawanimodoru();
    void heya5gyakugawanimodoru();
    void heya5doorgawahe();
    void heya5kanokegawahe();

    std::array<Node*, 17> footprintFrames() const;
    OrderedCode footprintCode();
    OrderedCode colourCode();
    OrderedCode cupboardCode();
    void cupboardKey(int key);

    // The scene objects this unit shows, hides and moves.
    Node *rouka2kaihasigogawaobakenasi = nullptr, *heya5doorgawadai = nullptr, *heya5doorgawa = nullptr,
        *heya5doorgawaasiato1 = nullptr, *heya5doorgawaasiato2 = nullptr, *heya5doorgawaasiato3 = nullptr,
        *heya5doorgawaasiato4 = nullptr, *heya5doorgawaasiato5 = nullptr, *heya5doorgawaasiato6 = nullptr,
        *heya5doorgawakoumoritenmetu = nullptr, *heya5doorgawaobakekakusi = nullptr, *heya5kanokegawa = nullptr,
        *heya5kanokegawasinigamiari = nullptr, *heya5kanokegawadorakyuraari = nullptr,
        *heya5kanokegawatakarabakoopen = nullptr, *asiatoup1 = nullptr, *asiatoup2 = nullptr, *asiatoup3 = nullptr,
        *asiatoup4 = nullptr, *asiatoup5 = nullptr, *asiatoup6 = nullptr, *asiatoup7 = nullptr, *asiatoup8 = nullptr,
        *asiatoup9 = nullptr, *asiatoup10 = nullptr, *asiatoup11 = nullptr, *asiatoup12 = nullptr,
        *asiatoup13 = nullptr, *asiatoup14 = nullptr, *asiatoup15 = nullptr, *asiatoup16 = nullptr,
        *asiatoup17 = nullptr, *heya5tanaup = nullptr, *takarabakoup = nullptr, *migikanokenyuryoku = nullptr,
        *hidarikanokenyuryoku = nullptr, *migikanokeopenitemari = nullptr, *migikanokeopenitemnasi = nullptr,
        *heya5tanaopenitemari = nullptr, *heya5tanaopenitemnasi = nullptr, *takarabakoopenitemari = nullptr,
        *takarabakoopenitemnasi = nullptr, *heya5obake = nullptr, *heya5obakeidou = nullptr,
        *heya5obakeranpu1 = nullptr, *heya5obakeranpu2 = nullptr, *sinigami = nullptr, *heya5kanokeegawadai = nullptr,
        *tenmetukoumori = nullptr;
};

}  // namespace gloamvale
