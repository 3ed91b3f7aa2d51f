#pragma once
#include "foundation/core/Singleton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <functional>
#include <string>

// The shared back button. A screen hands it its back action with ShowButton
// and takes it away with HideButton; it is shown and hidden through its canvas
// group and the raycast target of its graphic, never by deactivation.
class UniversalBack : public Singleton<UniversalBack> {
public:
    // Makes the action the button's only click action and shows the button.
    void ShowButton(std::function<void()> action);
    // Removes the click action and hides the button.
    void HideButton();
    // Visibility only; the action stays.
    void Show();
    void Hide();
    engine::GameObject* SecondButton() const { return secondBtn ? secondBtn->gameObject() : nullptr; }
    // Logs the text only when LOG_DEV is set.
    void Log(const std::string& text) const;

    engine::Ref<engine::Button> backBtn;
    engine::Ref<engine::Button> secondBtn;  // set on the template
    engine::Ref<engine::CanvasGroup> canvas;  // set on the template, or added at wake-up
    engine::Ref<engine::Graphic> graphic;
    bool isInit = false;
    bool IsActive = false;
    bool LOG_DEV = false;

protected:
    void Awake() override;
};
