/*
 * Keeps a carousel turning through a loop of selection and timer: a selection change lights its
 * indicator and starts a wait, and the end of the wait selects the next card, which reports a
 * change again. A tap on an indicator enters the same loop through the view's SelectCell. The
 * named timer call has to be registered in Awake, before the first selection starts a wait.
 */
#include "home/offers/AdvertisementScrollHandle.h"

#include "home/offers/AdvertisementScrollView.h"
#include "foundation/utility/QuorEngineEventExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Toggle.h"

#include <stdexcept>

namespace Welcome::UI {

namespace {
constexpr const char* kAnimate = "AnimateCarouselIndicators";
}

void AdvertisementScrollHandle::Awake() { RegisterInvoke(kAnimate, [this] { AnimateCarouselIndicators(); }); }

void AdvertisementScrollHandle::Start() {
    // The callback and the indicators must be in place before SelectCell, whose report lights an
    // indicator and starts the first wait. With fewer than two items there is no card 1, and that
    // call selects nothing.
    _advertisementScrollView->OnSelectionChanged([this](int32_t selected) { OnSelectionChanged(selected); });
    CreateIndicators(static_cast<int32_t>(items.size()));
    _advertisementScrollView->UpdateData(items);
    _advertisementScrollView->SelectCell(1);
}

void AdvertisementScrollHandle::CreateIndicators(int32_t count) {
    engine::Transform* parent = parentIndicators->transform();
    if (parent->childCount() == 0) throw std::out_of_range("parentIndicators has no indicator template");
    engine::Transform* templateChild = parent->GetChild(0);
    for (int32_t k = 0; k < count; ++k) {
        engine::GameObject* copy = engine::Object::Instantiate(indicatorPrefab, parent);
        copy->SetActive(true);
        engine::Ref<engine::GameObject> indicator(copy);
        engine::Ref<AdvertisementScrollView> view = _advertisementScrollView;
        QuorEngineEventExtensions::EventTrigger(
            copy->transform(), engine::EventTriggerType::PointerClick, [indicator, view](engine::BaseEventData&) {
                // Once the template has moved last, copy k sits at position k.
                if (indicator && view) view->SelectCell(indicator->transform()->GetSiblingIndex());
            });
        carouselIndicators.emplace_back(copy->GetComponent<engine::Toggle>());
    }
    templateChild->gameObject()->SetActive(false);
    // With three items the children go from template, 0, 1, 2 to 0, 1, 2, template.
    templateChild->SetAsLastSibling();
}

void AdvertisementScrollHandle::OnSelectionChanged(int32_t selected) {
    if (selected >= 0 && selected < static_cast<int32_t>(carouselIndicators.size()) &&
        carouselIndicators[static_cast<size_t>(selected)])
        carouselIndicators[static_cast<size_t>(selected)]->isOn(true);
    index = selected;
    // Dropping the pending wait first leaves a single timer, counted from this selection.
    CancelInvoke(kAnimate);
    Invoke(kAnimate, time);
}

void AdvertisementScrollHandle::AnimateCarouselIndicators() {
    // With three items, index 2 gives 3 >= 3 and wraps to 0.
    const int32_t next = index + 1 >= static_cast<int32_t>(items.size()) ? 0 : index + 1;
    _advertisementScrollView->SelectCell(next);
}

} // namespace Welcome::UI
