#pragma once

// Room 2: the handlers and timed sequences its buttons call by name, and the scene objects they
// use (the puzzles are told in heya2.cpp).
#include <array>
#include <initializer_list>

#include "game/house/house.h"
#include "game/house/ordered_code.h"

namespace gloamvale {

class EntranceHall;
class Kitchen;

class Room2 : public HouseUnit {
public:
    // Its door opens on the entrance hall, its far side on the kitchen.
    Room2(House& home, EntranceHall& hall, Kitchen& kitchen) : HouseUnit(home), hall_(hall), kitchen_(kitchen) {}

    void bind(gv::Binder& binder);
    // Through the far door into the kitchen, out of its kitchen side.
    void leaveKitchenSide();

private:
    EntranceHall& hall_;
    Kitchen& kitchen_;

    // Called by name from the scene's buttons, and the timed sequences.
    void heya2madopanerutap();
    void bousium1tap();
    void bousium2tap();
    void bousium3tap();
    void bousium4tap();
    void bousium5tap();
    void bousium6tap();
    void bousium7tap();
    void bousium8tap();
    void bousium9tap();
    Sequence heya2kartenhiraku();
    void heya2madotap();
    void torinikulacker();
    Sequence toritobitatu();
    void dartsbordtap();
    void tabletap();
    void tablekaramodoru();
    void forkspoontap();
    void tableupnimodoru();
    void heya2doorgawanimodoru();
    void heya2hikidasitap();
    void heya2hikidasiuetap();
    void heya2hikidasisitatap();
    void forkspoonnaihuhidaritap();
    void forkspoonnaihumannakatap();
    void forkspoonnaihumigitap();
    Sequence heya2hikidasiuehiraku();
    void hikidasiyogoretap();
    Sequence hikidasiyogoreotosu();
    void dartse1tap();
    void dartse2tap();
    void dartse3tap();
    void dartse4tap();
    Sequence heya2hikidasisitahiraku();
    void heya2hikidasiupnimodoru();
    void kabotyapanerutap();
    void heya2obaketap();
    void toriugoki1tap();
    void toriugoki2tap();
    void toriugoki3tap();
    Sequence heya2obakekieru();
    void heya2kitchengawanimodoru();
    void heya2doorgawahe();
    void heya2kitchengawahe();
    void heya2doortap();

    void tapHat(int pumpkin);
    OrderedCode cutleryCode();
    std::array<Node*, 32> dartPictures() const;
    void dartTap(int dart, size_t answer, std::initializer_list<const Node*> otherAnswers);
    std::array<Node*, 12> birdPictures() const;
    void birdTap(int bird, size_t answer, std::initializer_list<const Node*> otherAnswers);

    // The scene objects this unit shows, hides and moves.
    Node *heya2doorgawa = nullptr, *heya2doorgawakartenopen = nullptr, *heya2kitchengawa = nullptr,
        *heya2kitchengawayogorenasi = nullptr, *dartsbordup = nullptr, *tableup = nullptr, *forkspoonup = nullptr,
        *kabotyapaneruup = nullptr, *heya2hikidasiup = nullptr, *heya2hikidasiupyogorenasi = nullptr,
        *heya2madonyuryoku = nullptr, *heya2obakenyuryoku = nullptr, *heya2hikidasiuenyuryoku = nullptr,
        *heya2hikidasisitanyuryokudai = nullptr, *heya2hikidasisitanyuryoku = nullptr,
        *heya2hikidasisitanyuryokuyogorenasi = nullptr, *heya2hikidasiueopenitemari = nullptr,
        *heya2hikidasiueopenitemnasi = nullptr, *heya2hikidasisitaopenitemari = nullptr,
        *heya2hikidasisitaopenitemnasi = nullptr, *bousiumu1 = nullptr, *bousiumu2 = nullptr, *bousiumu3 = nullptr,
        *bousiumu4 = nullptr, *bousiumu5 = nullptr, *bousiumu6 = nullptr, *bousiumu7 = nullptr, *bousiumu8 = nullptr,
        *bousiumu9 = nullptr, *heya2madonosoto = nullptr, *akuma1 = nullptr, *akuma2 = nullptr, *akuma3 = nullptr,
        *toriao = nullptr, *toriorenji = nullptr, *bikkuri1 = nullptr, *bikkuri2 = nullptr, *toriaotobu = nullptr,
        *toriorenjitobu = nullptr, *torimidoritobu = nullptr, *heya2obake = nullptr, *heya2obakeidou = nullptr,
        *aohidariue = nullptr, *aomigiue = nullptr, *aohidarisita = nullptr, *aomigisita = nullptr,
        *orenjihidariue = nullptr, *orenjimigiue = nullptr, *orenjihidarisita = nullptr, *orenjimigisita = nullptr,
        *midorihidariue = nullptr, *midorimigiue = nullptr, *midorihidarisita = nullptr, *midorimigisita = nullptr,
        *darts1koumori = nullptr, *darts1kuroneko = nullptr, *darts1dokuro = nullptr, *darts1obake = nullptr,
        *darts1huranken = nullptr, *darts1kanoke = nullptr, *darts1hone = nullptr, *darts1rousoku = nullptr,
        *darts2koumori = nullptr, *darts2kuroneko = nullptr, *darts2dokuro = nullptr, *darts2obake = nullptr,
        *darts2huranken = nullptr, *darts2kanoke = nullptr, *darts2hone = nullptr, *darts2rousoku = nullptr,
        *darts3koumori = nullptr, *darts3kuroneko = nullptr, *darts3dokuro = nullptr, *darts3obake = nullptr,
        *darts3huranken = nullptr, *darts3kanoke = nullptr, *darts3hone = nullptr, *darts3rousoku = nullptr,
        *darts4koumori = nullptr, *darts4kuroneko = nullptr, *darts4dokuro = nullptr, *darts4obake = nullptr,
        *darts4huranken = nullptr, *darts4kanoke = nullptr, *darts4hone = nullptr, *darts4rousoku = nullptr,
        *heya2kitchengawadoorobakenasi = nullptr;
};

}  // namespace gloamvale
