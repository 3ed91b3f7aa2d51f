#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <functional>

// The word pop-up's panel: its word, the vertical distance the panel travels
// and the finish step its service hands it.
class IntroPopUpHandle : public engine::MonoBehaviour {
public:
    // The template "Popups/IntroPopUp" of the app's built-in resources.
    static engine::ObjectTemplate Template();

    // Draws the pop-up last among its siblings.
    void Init();
    // Slides the panel by positionY in 0.5 s while 2 s of game time pass,
    // then runs callbackFinish.
    engine::IEnumerator StartShow();

    engine::Ref<engine::Text> intro_popup_text;
    float positionY = 0.0f;
    engine::Ref<engine::RectTransform> imageRect;
    engine::Ref<engine::GameObject> block;
    std::function<void()> callbackFinish;
};
