#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {
class ScrollRect;
} // namespace engine

// An arrow button of a scroll view: held while the finger is down on it.
class ScrollviewButton : public engine::MonoBehaviour,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler {
public:
    bool isDown = false;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};

// A scroll view moved by its arrow buttons: while one is held the view moves its way by
// `scrollSpeed` a frame. The top and bottom arrows start hidden when the view is at its bottom,
// and the bottom one comes back once the view has reached its top.
class BGScrollViewSystem : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<ScrollviewButton> leftButton;
    engine::Ref<ScrollviewButton> rightButton;
    engine::Ref<ScrollviewButton> botButton;
    engine::Ref<ScrollviewButton> topButton;
    float scrollSpeed = 0.01f;

    void Start() override;
    void Update() override;

    // One frame's step of each arrow, taken while the view is not past that arrow's end (the
    // test comes before the step, so the view may pass the end by one step).
    void ScrollLeft();
    void ScrollRight();
    void ScrollBottom();
    void ScrollTop();

private:
    static bool Held(const engine::Ref<ScrollviewButton>& button);
};
