#include "foundation/ui/UniversalBack.h"

#include "foundation/ui/UiSound.h"
#include "foundation/utility/QuorFunction.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Debug.h"

void UniversalBack::Awake() {
    backBtn = GetComponent<engine::Button>();
    graphic = GetComponent<engine::Graphic>();
    if (!canvas) canvas = QuorFunction::GetComponentExtensions<engine::CanvasGroup>(gameObject(), true);
    canvas->alpha(0.0f);
    if (graphic) graphic->raycastTarget(false);
    isInit = true;
}

void UniversalBack::ShowButton(std::function<void()> action) {
    Log("[UniversalBack] ShowButton");
    if (!isInit) {
        engine::Debug::Log("Fail call function before Init");
        return;
    }
    if (backBtn) {
        backBtn->onClick().RemoveAllListeners();
        backBtn->onClick().AddListener([action = std::move(action)] {
            QuorSafetyAction::SafeInvoke(action);
            QuorUI::PlayNamedSound("Click");
        });
    }
    Show();
    IsActive = true;
}

void UniversalBack::HideButton() {
    Log("[UniversalBack] HideButton");
    if (backBtn) backBtn->onClick().RemoveAllListeners();
    Hide();
    IsActive = false;
}

void UniversalBack::Show() {
    Log("[UniversalBack] Show");
    if (canvas) canvas->alpha(1.0f);
    if (graphic) graphic->raycastTarget(true);
}

void UniversalBack::Hide() {
    Log("[UniversalBack] Hide");
    if (canvas) canvas->alpha(0.0f);
    if (graphic) graphic->raycastTarget(false);
}

void UniversalBack::Log(const std::string& text) const {
    if (LOG_DEV) engine::Debug::Log(text);
}
