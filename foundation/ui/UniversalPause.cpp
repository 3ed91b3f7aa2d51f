#include "foundation/ui/UniversalPause.h"

#include "foundation/ui/UiSound.h"
#include "foundation/utility/QuorFunction.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Time.h"

namespace {

// The shared default pause and resume actions.
void StopTime() { engine::Time::timeScale(0.0f); }
void RunTime() { engine::Time::timeScale(1.0f); }

} // namespace

void UniversalPause::Init() {
    if (isInit) return;
    isInit = true;
    canvas = QuorFunction::GetComponentExtensions<engine::CanvasGroup>(gameObject(), true);
    canvas->alpha(0.0f);
    canvas->interactable(false);
    canvas->blocksRaycasts(false);

    OnButton(pauseBtn.get(), [](UniversalPause& self) {
        QuorUI::PlayNamedSound("SFX_ClickSelect");
        if (self.menuPanel) self.menuPanel->SetActive(true);
        QuorSafetyAction::SafeInvoke(self.m_OnPause);
    });
    OnButton(resumeBtn.get(), [](UniversalPause& self) {
        QuorUI::PlayNamedSound("SFX_ClickSelect");
        if (self.menuPanel) self.menuPanel->SetActive(false);
        QuorSafetyAction::SafeInvoke(self.m_OnResume);
    });
    OnButton(exitBtn.get(), [](UniversalPause& self) {
        QuorUI::PlayNamedSound("SFX_ClickCancel");
        if (self.menuPanel) self.menuPanel->SetActive(false);
        // Resuming first means a game leaving from the menu leaves running.
        QuorSafetyAction::SafeInvoke(self.m_OnResume);
        QuorSafetyAction::SafeInvoke(self.m_OnExit);
        self.Dispose();
    });
}

void UniversalPause::OnButton(engine::Button* button, std::function<void(UniversalPause&)> onClick) {
    if (!button) return;
    button->onClick().AddListener(this, [this, onClick = std::move(onClick)] { onClick(*this); });
}

void UniversalPause::SetEvent(Action onExit, Action onPause, Action onResume) {
    m_OnExit = std::move(onExit);
    m_OnPause = onPause ? std::move(onPause) : Action(&StopTime);
    m_OnResume = onResume ? std::move(onResume) : Action(&RunTime);
    Show();
}

void UniversalPause::Show() { SetVisible(true); }

void UniversalPause::Hide() { SetVisible(false); }

void UniversalPause::SetVisible(bool visible) {
    Init();
    canvas->alpha(visible ? 1.0f : 0.0f);
    canvas->interactable(visible);
    canvas->blocksRaycasts(visible);
}

void UniversalPause::Dispose() {
    m_OnPause = nullptr;
    m_OnResume = nullptr;
    m_OnExit = nullptr;
    Hide();
}
