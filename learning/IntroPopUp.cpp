/*
 * Puts a word pop-up on a canvas of its own and leaves the timing to the pop-up's coroutine, whose
 * last step runs the closer built around the caller's callback.
 */
#include "learning/IntroPopUp.h"

#include "learning/Effect2DManager.h"
#include "learning/IntroPopUpHandle.h"
#include "learning/TopCanvas.h"

#include "engine/core/Object.h"

void IntroPopUp::Awake() {
    if (Instance() == this) engine::Object::DontDestroyOnLoad(gameObject());
    else engine::Object::Destroy(gameObject());
}

void IntroPopUp::PlayAnimationCommand(const std::string& text, float posY, std::function<void()> callback) {
    engine::GameObject* canvas = TopCanvas::Make("IntroCanvas", Effect2DManager::Instance()->getCamera());
    engine::GameObject* popup = engine::Object::Instantiate(IntroPopUpHandle::Template(), canvas->transform());
    auto* handle = popup->GetComponent<IntroPopUpHandle>();
    // StartShow reads positionY for its slide, so the field is filled in before the coroutine
    // starts.
    handle->positionY = posY;
    handle->intro_popup_text->text(text);
    handle->Init();
    handle->callbackFinish = TopCanvas::Closer(canvas, std::move(callback));
    handle->StartCoroutine(handle->StartShow());
}
