/*
 * Joins the scroller, the cards and the guide character. Taps on a card and calls from code enter
 * through SelectCell, while the scroller reports its own changes straight to UpdateSelection; both
 * end in onSelectionChanged. The character reads the angles of currentCell through the function
 * handed over in Initialize, and gets zero angles while there is no such cell.
 */
#include "home/menu/ScrollView.h"

#include "home/menu/CharacterMove.h"

#include "engine/core/OwnerBound.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace MenuFancy {

void ScrollView::Initialize() {
    Context().OnCellClicked = [this](int32_t index) { SelectCell(index); };
    if (characterMove)
        characterMove->SetupFollowAngles(
            engine::BindTo(this, [this] { return currentCell ? currentCell->eulerAngles() : engine::Vector3{}; }));
    scroller->OnValueChanged([this](float position) { OnValueChanged(position); });
    scroller->OnSelectionChanged([this](int32_t index) { UpdateSelection(index); });
}

void ScrollView::SelectCell(int32_t index) {
    if (!CanSelect(index)) return;
    ScrollToCell(index);
    // Sets positionIndex to the new card before UpdateSelection uses it to find the cell;
    // otherwise currentCell would come from the old position.
    OnValueChanged(static_cast<float>(index));
    UpdateSelection(index);
}

void ScrollView::OnValueChanged(float position) {
    UpdatePosition(position);
    positionIndex = static_cast<int32_t>(engine::Mathf::Round(position));
}

void ScrollView::UpdateSelection(int32_t index) {
    // The direction compares the old selection with the new one, so it must be taken before
    // SelectedIndex is overwritten.
    const engine::curved::MovementDirection direction =
        scroller->GetMovementDirection(Context().SelectedIndex, index);
    Context().SelectedIndex = index;
    Refresh();
    const auto& pool = Pool();
    if (!pool.empty()) {
        // The cells are reused in a circle, so the position is wrapped to the pool size: position
        // 7 in a pool of 5 is cell 2.
        const CellItem* cell =
            pool[static_cast<size_t>(engine::curved::CircularIndex(positionIndex, static_cast<int32_t>(pool.size())))]
                .get();
        currentCell = cell ? dynamic_cast<engine::RectTransform*>(cell->transform()) : nullptr;
    }
    // Raised last, so listeners already find the new SelectedIndex and currentCell.
    onSelectionChanged.Invoke(index, direction);
}

void ScrollView::OnBeginDrag(engine::PointerEventData& eventData) {
    if (eventData.button() == engine::PointerEventData::InputButton::Left) onDragging.Invoke(true);
}

void ScrollView::OnEndDrag(engine::PointerEventData& eventData) {
    if (eventData.button() == engine::PointerEventData::InputButton::Left) onDragging.Invoke(false);
}

} // namespace MenuFancy
