/*
 * Funnels card taps, scroller reports and outside calls into one selection kept in the shared
 * context.
 */
#include "home/offers/AdvertisementScrollView.h"

#include "foundation/utility/QuorSafetyAction.h"

namespace Welcome::UI {

void AdvertisementScrollView::Awake() {
    Context().OnCellClicked = [this](int32_t index) { SelectCell(index); };
}

void AdvertisementScrollView::Start() {
    scroller->OnValueChanged([this](float position) { UpdatePosition(position); });
    scroller->OnSelectionChanged([this](int32_t index) { UpdateSelection(index); });
}

void AdvertisementScrollView::SelectCell(int32_t index) {
    if (!CanSelect(index)) return;
    UpdateSelection(index);
    ScrollToCell(index);
}

void AdvertisementScrollView::UpdateSelection(int32_t index) {
    // The scroller may report a card that SelectCell has already chosen; stopping here keeps the
    // listener from hearing of it twice.
    if (index == Context().SelectedIndex) return;
    // Stored before Refresh, so the cards redraw against the new selection.
    Context().SelectedIndex = index;
    Refresh();
    QuorSafetyAction::SafeInvoke(onSelectionChanged, index);
}

} // namespace Welcome::UI
