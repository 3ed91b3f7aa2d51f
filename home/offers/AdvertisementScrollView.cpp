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

void AdvertisementScrollView::UpdateData(std::vector<ItemData> items) {
    const auto count = static_cast<int32_t>(items.size());
    UpdateContents(std::move(items));
    scroller->SetTotalCount(count);
}

void AdvertisementScrollView::SelectCell(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(ItemsSource().size()) || index == Context().SelectedIndex) return;
    UpdateSelection(index);
    scroller->ScrollTo(static_cast<float>(index), kScrollDuration, engine::curved::Ease::OutCubic);
}

void AdvertisementScrollView::UpdateSelection(int32_t index) {
    if (index == Context().SelectedIndex) return;
    Context().SelectedIndex = index;
    Refresh();
    QuorSafetyAction::SafeInvoke(onSelectionChanged, index);
}

} // namespace Welcome::UI
