#pragma once
#include "home/menu/CellItem.h"

#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/curved/CurvedScrollView.h"
#include "engine/ui/curved/Scroller.h"

#include <cstdint>
#include <vector>

namespace engine {
class RectTransform;
}

namespace MenuFancy {

class CharacterMove;

// The home menu carousel: the big cards on a curve with the selected one in
// the middle, which the guide character turns to face.
class ScrollView : public engine::curved::CurvedScrollView<HomeMenuData, Context, CellItem>,
                   public engine::IBeginDragHandler,
                   public engine::IEndDragHandler {
public:
    static constexpr float kScrollDuration = 0.35f;

    // Set in the scene.
    engine::Ref<engine::curved::Scroller> scroller;
    engine::ObjectTemplate cellPrefab;
    engine::Ref<CharacterMove> characterMove;

    engine::Event<int32_t, engine::curved::MovementDirection> onSelectionChanged;
    engine::Event<bool> onDragging;
    // The card in the middle.
    engine::Ref<engine::RectTransform> currentCell;
    // The scroll position rounded, halves to even.
    int32_t positionIndex = 0;

    engine::ObjectTemplate CellPrefab() const override { return cellPrefab; }

    void UpdateData(std::vector<HomeMenuData> items);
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
