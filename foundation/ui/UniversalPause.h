#pragma once
#include "foundation/core/Singleton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include <functional>

// The shared pause button and pause menu. A game hands it its exit action
// (and, when it needs them, its own pause and resume actions) with SetEvent;
// the default pause and resume actions set the time scale to 0 and to 1.
class UniversalPause : public Singleton<UniversalPause> {
public:
    using Action = std::function<void()>;

    // Stores the actions, filling in the defaults for absent pause and resume
    // actions, and shows the pause button.
    void SetEvent(Action onExit, Action onPause, Action onResume);
    // Visibility of the pause button; the actions stay. Neither closes an open menu.
    void Show();
    void Hide();
    // Clears the actions and hides the button.
    void Dispose();
    // The one-time wiring of the buttons.
    void Init();

    engine::Ref<engine::Button> pauseBtn;   // set on the template
    engine::Ref<engine::Button> resumeBtn;  // set on the template
    engine::Ref<engine::Button> exitBtn;    // set on the template
    engine::Ref<engine::GameObject> menuPanel;  // set on the template
    engine::Ref<engine::CanvasGroup> canvas;
    Action m_OnPause;
    Action m_OnResume;
    Action m_OnExit;
    bool isInit = false;

protected:
    void Start() override { Init(); }

private:
    void SetVisible(bool visible);
    void OnButton(engine::Button* button, std::function<void(UniversalPause&)> onClick);
};
