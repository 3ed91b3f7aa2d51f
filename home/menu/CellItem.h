#pragma once
#include "home/offers/AnimatedCurvedCell.h"
#include "learning/HomeCellData.h"

#include <cstdint>
#include <functional>
#include <vector>

class Station;

namespace engine {
class Button;
}

namespace MenuFancy {

// The menu carousel's shared state: the selected card and the tap on a card.
struct Context {
    int32_t SelectedIndex = -1;
    std::function<void(int32_t)> OnCellClicked;
};

// One big card of the home menu: a station view (chosen by the card's index
// among the stations it has) naming the destination; a tap on a director
// entry goes there through the game director.
class CellItem : public AnimatedCurvedCell<HomeMenuData, Context> {
public:
    engine::Ref<engine::Button> button;
    std::vector<engine::Ref<Station>> stations;
    engine::Ref<Station> currentStation;

    void UpdateContent(const HomeMenuData& entry) override;
};

} // namespace MenuFancy
