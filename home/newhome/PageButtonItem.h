#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/components/AnimationEventReceiver.h"

#include <functional>

class HomeRocket;

namespace engine {
class Button;
}

// The next-group button at the end of the home page, carrying the rocket: on
// the launch pad when the topic passed (a tap launches it), else a tap hides
// it. Its show and hide clips report their end to the cell-group animation.
class PageButtonItem : public engine::MonoBehaviour, public engine::AnimationEventReceiver {
public:
    PageButtonItem();

    engine::Ref<HomeRocket> m_HomeRocket;
    engine::Ref<engine::Button> m_Button;
    std::function<void()> ClickAnimate;

    void Init(bool isLaunch);
    void OnClickPageButton();
};
