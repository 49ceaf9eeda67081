#pragma once

// Room 4: the handlers and timed sequences its buttons call by name, and the scene objects they
// use (the puzzles are told in heya4.cpp).
#include <array>

#include "game/house/house.h"
#include "game/house/ordered_code.h"

namespace gloamvale {

class Room4 : public HouseUnit {
public:
    using HouseUnit::HouseUnit;

    void bind(gv::Binder& binder);

private:
    // Called by name from the scene's buttons, and the timed sequences.
    void heya4doortap();
    void uekibatitap();
    void uekibatiuptap();
    Sequence happakiru();
    void heya4doorgawanimodoru();
    void tanukitap();
    void tanukiuptap();
    Sequence tanukihensin();
    void heya4kagamitap();
    void heya4kagamiuptap();
    Sequence kagamihazusu();
    void tvhukintap();
    void tvgamentap();
    void tvhikidasisitatap();
    void tvhikidasimannakatap();
    void tvhikidasiuenyuryokutap();
    void alfabet1tap();
    void alfabet2tap();
    void alfabet3tap();
    void alfabet1gyakutap();
    void alfabet2gyakutap();
    void alfabet3gyakutap();
    void torasippotap();
    void sirosippotap();
    void kurosippotap();
    void haisippotap();
    void usisippotap();
    void sipponasitap();
    void tvbar1tap();
    void tvbar2tap();
    void tvbar3tap();
    Sequence tvhikidasisitahiraku();
    Sequence tvhikidasimannakahiraku();
    Sequence tvhikidasiuehiraku();
    void tvhukinnimodoru();
    void hidarityoutintap();
    void migityoutintap();
    void heya4gyakugawanimodoru();
    void heya4doorgawahe();
    void heya4gyakugawahe();

    std::array<Node*, 26> dialLetters(int dial) const;
    void dialTap(int dial, bool forward);
    OrderedCode tailCode();

    // The scene objects this unit shows, hides and moves.
    Node *heya4doorgawadai = nullptr, *heya4doorgawa = nullptr, *heya4doorgawahappakirigo = nullptr,
        *heya4gyakugawa = nullptr, *heya4gyakugawahappanose = nullptr, *heya4gyakugawatvon = nullptr,
        *heya4gyakugawakagaminasi = nullptr, *uekibatiup = nullptr, *uekibatiuphappakirigo = nullptr,
        *tanukiup = nullptr, *tanukiuphappanose = nullptr, *heya4kagamiup = nullptr, *tvhukinup = nullptr,
        *tvhukinuptvon = nullptr, *tvupon = nullptr, *tvhikidasisitanyuryoku = nullptr,
        *tvhikidasimannakanyuryoku = nullptr, *tvhikidasiuenyuryoku = nullptr, *tvhikidasiuenyuryokutvon = nullptr,
        *tvhikidasisitaopenitemari = nullptr, *tvhikidasisitaopenitemnasi = nullptr,
        *tvhikidasimannakaopenitemari = nullptr, *tvhikidasimannakaopenitemnasi = nullptr,
        *tvhikidasiueopenitemari = nullptr, *tvhikidasiueopenitemnasi = nullptr, *alfabet1a = nullptr,
        *alfabet1b = nullptr, *alfabet1c = nullptr, *alfabet1d = nullptr, *alfabet1e = nullptr, *alfabet1f = nullptr,
        *alfabet1g = nullptr, *alfabet1h = nullptr, *alfabet1i = nullptr, *alfabet1j = nullptr, *alfabet1k = nullptr,
        *alfabet1l = nullptr, *alfabet1m = nullptr, *alfabet1n = nullptr, *alfabet1o = nullptr, *alfabet1p = nullptr,
        *alfabet1q = nullptr, *alfabet1r = nullptr, *alfabet1s = nullptr, *alfabet1t = nullptr, *alfabet1u = nullptr,
        *alfabet1v = nullptr, *alfabet1w = nullptr, *alfabet1x = nullptr, *alfabet1y = nullptr, *alfabet1z = nullptr,
        *alfabet2a = nullptr, *alfabet2b = nullptr, *alfabet2c = nullptr, *alfabet2d = nullptr, *alfabet2e = nullptr,
        *alfabet2f = nullptr, *alfabet2g = nullptr, *alfabet2h = nullptr, *alfabet2i = nullptr, *alfabet2j = nullptr,
        *alfabet2k = nullptr, *alfabet2l = nullptr, *alfabet2m = nullptr, *alfabet2n = nullptr, *alfabet2o = nullptr,
        *alfabet2p = nullptr, *alfabet2q = nullptr, *alfabet2r = nullptr, *alfabet2s = nullptr, *alfabet2t = nullptr,
        *alfabet2u = nullptr, *alfabet2v = nullptr, *alfabet2w = nullptr, *alfabet2x = nullptr, *alfabet2y = nullptr,
        *alfabet2z = nullptr, *alfabet3a = nullptr, *alfabet3b = nullptr, *alfabet3c = nullptr, *alfabet3d = nullptr,
        *alfabet3e = nullptr, *alfabet3f = nullptr, *alfabet3g = nullptr, *alfabet3h = nullptr, *alfabet3i = nullptr,
        *alfabet3j = nullptr, *alfabet3k = nullptr, *alfabet3l = nullptr, *alfabet3m = nullptr, *alfabet3n = nullptr,
        *alfabet3o = nullptr, *alfabet3p = nullptr, *alfabet3q = nullptr, *alfabet3r = nullptr, *alfabet3s = nullptr,
        *alfabet3t = nullptr, *alfabet3u = nullptr, *alfabet3v = nullptr, *alfabet3w = nullptr, *alfabet3x = nullptr,
        *alfabet3y = nullptr, *alfabet3z = nullptr, *kemuri = nullptr, *tora = nullptr, *panda = nullptr,
        *ningen = nullptr, *koara = nullptr, *usi = nullptr, *heya4kagamidriversiyou = nullptr,
        *heya4kagamitottaato = nullptr, *tvbar1aka = nullptr, *tvbar1ao = nullptr, *tvbar1kiiro = nullptr,
        *tvbar1midori = nullptr, *tvbar1pink = nullptr, *tvbar1siro = nullptr, *tvbar2aka = nullptr,
        *tvbar2ao = nullptr, *tvbar2kiiro = nullptr, *tvbar2midori = nullptr, *tvbar2pink = nullptr,
        *tvbar2siro = nullptr, *tvbar3aka = nullptr, *tvbar3ao = nullptr, *tvbar3kiiro = nullptr,
        *tvbar3midori = nullptr, *tvbar3pink = nullptr, *tvbar3siro = nullptr, *hidarityoutinsita = nullptr,
        *migityoutinsita = nullptr, *heya4obake1 = nullptr, *heya4obake2 = nullptr, *heya4obake3 = nullptr;
};

}  // namespace gloamvale
