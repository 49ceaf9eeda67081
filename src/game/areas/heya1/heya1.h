#pragma once

// Room 1: the handlers and timed sequences its buttons call by name, and the scene objects they
// use (the puzzles are told in heya1.cpp).
#include <array>
#include <initializer_list>
#include <span>

#include "game/house/house.h"

namespace gloamvale {

class Room1 : public HouseUnit {
public:
    using HouseUnit::HouseUnit;

    void bind(gv::Binder& binder);

private:
    // Called by name from the scene's buttons, and the timed sequences.
    void heya1madohukintap();
    void heya1doorgawanimodoru();
    void heya1madopanerutap();
    void menokazu1tap();
    void menokazu2tap();
    void menokazu3tap();
    void menokazu4tap();
    Sequence heya1kartenhiraku();
    void heya1madotap();
    Sequence yuureiarawarerunomatu();
    void heya1hikidasitap();
    void heya1madohukinnimodoru();
    void heya1hikidasiuetap();
    void heya1hikidasisitatap();
    void hitodamaugoki1tap();
    void hitodamaugoki2tap();
    void hitodamaugoki3tap();
    void hitodamaugoki4tap();
    Sequence heya1hikidasiuehiraku();
    void me1tap();
    void me2tap();
    void hanatap();
    void kutitap();
    Sequence heya1hikidasisitahiraku();
    void heya1hikidasiupnimodoru();
    void nopperaboutap();
    Sequence nopperaboukaokaku();
    void heya1gyakugawanimodoru();
    void heya1doorgawahe();
    void heya1gyakugawahe();
    void heya1doortap();

    std::array<Node*, 40> eyeCountDigits() const;
    void eyeCounterTap(int counter, size_t answer, std::initializer_list<const Node*> otherAnswers);
    void faceTap(std::span<Node* const> ring, size_t answer, std::initializer_list<const Node*> otherAnswers);

    // The scene objects this unit shows, hides and moves.
    Node *heya1doorgawa = nullptr, *heya1doorgawakartenopen = nullptr, *nopperaboukaoup = nullptr,
        *heya1madohukinup = nullptr, *heya1madohukinupkartenopen = nullptr, *heya1hikidasiup = nullptr,
        *heya1madonyuryoku = nullptr, *heya1hikidasiuenyuryoku = nullptr, *heya1hikidasisitanyuryoku = nullptr,
        *heya1hikidasiueopenitemari = nullptr, *heya1hikidasiueopenitemnasi = nullptr,
        *heya1hikidasisitaopenitemari = nullptr, *heya1hikidasisitaopenitemnasi = nullptr, *menokazu10 = nullptr,
        *menokazu11 = nullptr, *menokazu12 = nullptr, *menokazu13 = nullptr, *menokazu14 = nullptr,
        *menokazu15 = nullptr, *menokazu16 = nullptr, *menokazu17 = nullptr, *menokazu18 = nullptr,
        *menokazu19 = nullptr, *menokazu20 = nullptr, *menokazu21 = nullptr, *menokazu22 = nullptr,
        *menokazu23 = nullptr, *menokazu24 = nullptr, *menokazu25 = nullptr, *menokazu26 = nullptr,
        *menokazu27 = nullptr, *menokazu28 = nullptr, *menokazu29 = nullptr, *menokazu30 = nullptr,
        *menokazu31 = nullptr, *menokazu32 = nullptr, *menokazu33 = nullptr, *menokazu34 = nullptr,
        *menokazu35 = nullptr, *menokazu36 = nullptr, *menokazu37 = nullptr, *menokazu38 = nullptr,
        *menokazu39 = nullptr, *menokazu40 = nullptr, *menokazu41 = nullptr, *menokazu42 = nullptr,
        *menokazu43 = nullptr, *menokazu44 = nullptr, *menokazu45 = nullptr, *menokazu46 = nullptr,
        *menokazu47 = nullptr, *menokazu48 = nullptr, *menokazu49 = nullptr, *nopperaboukaoari = nullptr,
        *nopperabounamida = nullptr, *heya1madonosoto = nullptr, *hitodamaugoki1tate = nullptr,
        *hitodamaugoki1migi45 = nullptr, *hitodamaugoki1yoko = nullptr, *hitodamaugoki1hidari45 = nullptr,
        *hitodamaugoki2tate = nullptr, *hitodamaugoki2migi45 = nullptr, *hitodamaugoki2yoko = nullptr,
        *hitodamaugoki2hidari45 = nullptr, *hitodamaugoki3tate = nullptr, *hitodamaugoki3migi45 = nullptr,
        *hitodamaugoki3yoko = nullptr, *hitodamaugoki3hidari45 = nullptr, *hitodamaugoki4tate = nullptr,
        *hitodamaugoki4migi45 = nullptr, *hitodamaugoki4yoko = nullptr, *hitodamaugoki4hidari45 = nullptr,
        *me1maru = nullptr, *me1batu = nullptr, *me1sankaku = nullptr, *me1sikaku = nullptr, *me2maru = nullptr,
        *me2batu = nullptr, *me2sankaku = nullptr, *me2sikaku = nullptr, *hanamaru = nullptr, *hanabatu = nullptr,
        *hanasankaku = nullptr, *hanasikaku = nullptr, *kutimaru = nullptr, *kutibatu = nullptr,
        *kutisankaku = nullptr, *kutisikaku = nullptr, *heya1gyakugawa = nullptr;
};

}  // namespace gloamvale
