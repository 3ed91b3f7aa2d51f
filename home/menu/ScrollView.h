#pragma once
#include "home/menu/CellItem.h"
#include "home/offers/CurvedCarousel.h"

#include "engine/core/Event.h"
#include "engine/ui/EventInterfaces.h"

#include <cstdint>
#include <vector>

namespace engine {
class RectTransform;
}

namespace MenuFancy {

class CharacterMove;

// The home menu carousel: the big cards on a curve with the selected one in
// the middle, which the guide character turns to face.
class ScrollView : public CurvedCarousel<HomeMenuData, CellItem>,
                   public engine::IBeginDragHandler,
                   public engine::IEndDragHandler {
public:
    // Set in the scene.
    engine::Ref<CharacterMove> characterMove;

    engine::Event<int32_t, engine::curved::MovementDirection> onSelectionChanged;
    engine::Event<bool> onDragging;
    // The card in the middle.
    engine::Ref<engine::RectTransform> currentCell;
    // The scroll position rounded, halves to even.
    int32_t positionIndex = 0;

    // Nothing for an index outside the cards or the card already selected.
    void SelectCell(int32_t index);
    void SelectNextCell() { SelectCell(Context().SelectedIndex + 1); }
    void SelectPrevCell() { SelectCell(Context().SelectedIndex - 1); }
    void UpdateSelection(int32_t index);
    void OnValueChanged(float position);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Initialize() override;
};

} // namespace MenuFancy
