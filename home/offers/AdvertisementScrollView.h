#pragma once
#include "home/offers/AdvertisementItem.h"
#include "home/offers/CurvedCarousel.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Welcome::UI {

// The advertisement carousel: cards on a horizontal curve, the selected one
// in the middle; a tapped side card becomes the selected card.
class AdvertisementScrollView : public CurvedCarousel<ItemData, AdvertisementItem> {
public:
    std::function<void(int32_t)> onSelectionChanged;

    // Selects and scrolls to a card; nothing outside the cards or for the
    // card already selected.
    void SelectCell(int32_t index);
    void SelectNextCell() { SelectCell(Context().SelectedIndex + 1); }
    void SelectPrevCell() { SelectCell(Context().SelectedIndex - 1); }
    void UpdateSelection(int32_t index);
    void OnSelectionChanged(std::function<void(int32_t)> callback) { onSelectionChanged = std::move(callback); }

protected:
    void Awake() override;
    void Start() override;
};

} // namespace Welcome::UI
