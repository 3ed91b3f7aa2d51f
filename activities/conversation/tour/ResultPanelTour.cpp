/*
 * Drops the isPopup flag at once and raises it 0.2 seconds later, for showing and hiding alike,
 * giving the animator a fresh change.
 */
#include "activities/conversation/tour/ResultPanelTour.h"

#include "engine/core/Coroutine.h"

void ResultPanelTour::Popup(bool isShow) {
    PanelBehaviour::Popup(isShow);
    if (!_animator) return;
    _animator->SetBool("isPopup", false);
    StartCoroutine([](engine::Ref<engine::Animator> animator) -> engine::IEnumerator {
        co_await engine::WaitForSeconds(0.2f);
        if (animator) animator->SetBool("isPopup", true);
    }(_animator));
}
