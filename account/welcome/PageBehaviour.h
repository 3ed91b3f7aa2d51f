#pragma once
#include "learning/video/VideoAddOnComponent.h"

#include <functional>

namespace engine {
class Button;
class RectTransform;
} // namespace engine

namespace newUI::Welcome {

// Base of the welcome scene's pages: a page with an optional video that
// slides in and out sideways over its own width.
class PageBehaviour : public VideoAddOnComponent {
public:
    using Action = std::function<void()>;

    // Show, then slide in from the right (true) or the left (false).
    virtual void TweenShow(bool direction);
    // Slide out to the right (true) or the left (false), then Hide.
    virtual void TweenHide(bool direction);
    // Activates the page; an auto-playing page starts its video.
    virtual void Show();
    // Stops a playing video, then deactivates the page.
    virtual void Hide();
    // A page coming to rest plays "Select".
    virtual void OnShowStay(bool isShow);

    engine::RectTransform* rect();
    // Slides in from one page width to the side; nothing while inactive.
    void FromDirection(bool direction, Action callback);
    // Slides out to one page width to the side; nothing while inactive.
    void TODirection(bool direction, Action callback);
    void SoundClick();

    float durationMove = 0.3f;
    bool autoPlay = false;

protected:
    void OnEnable() override;
    // Wires the page's buttons; nothing in the base.
    void Start() override {}
    // Wires a button of the page: its action (when given), then the click sound.
    void OnClick(engine::Button* button, Action action);
    // Plays the click sound on every pointer click of the object's input
    // field or toggle.
    void ClickSound(engine::GameObject* control);

private:
    void Slide(engine::Vector2 from, engine::Vector2 to, Action callback);
};

} // namespace newUI::Welcome
