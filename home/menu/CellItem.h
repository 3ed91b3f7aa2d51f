#pragma once
#include "home/offers/CurvedCarousel.h"
#include "learning/HomeCellData.h"

#include <cstdint>
#include <vector>

class Station;

namespace engine {
class Button;
}

namespace MenuFancy {

using Context = CarouselContext;

// One big card of the home menu: a station view (chosen by the card's index
// among the stations it has) naming the destination; a tap on a director
// entry goes there through the game director.
class CellItem : public AnimatedCurvedCell<HomeMenuData> {
public:
    engine::Ref<engine::Button> button;
    std::vector<engine::Ref<Station>> stations;
    engine::Ref<Station> currentStation;

    void UpdateContent(const HomeMenuData& entry) override;
};

} // namespace MenuFancy
