/*
 * Carries one camera picture from loading to its single switch. SetNativeSize starts a coroutine
 * that sizes the picture after a short wait and then sets isLoadFinished. OnClikerObjImg can
 * switch only after SetupClikerObjImg has supplied an object whose image has a sprite. From then
 * on is_clicked decides which of the two images CheckEnableImage turns on or off, until ResetImg
 * clears it.
 */
#include "activities/cards/camera/ArImgDataScript.h"

#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

engine::Image* ArImgDataScript::clickImg() const {
    return clickerObjImg ? clickerObjImg->GetComponent<engine::Image>() : nullptr;
}

engine::Image* ArImgDataScript::picImg() const { return gameObject()->GetComponent<engine::Image>(); }

engine::RectTransform* ArImgDataScript::RectTran() const { return gameObject()->GetComponent<engine::RectTransform>(); }

void ArImgDataScript::SetNativeSize() { StartCoroutine(SizeAfterDelay()); }

engine::IEnumerator ArImgDataScript::SizeAfterDelay() {
    co_await engine::WaitForSeconds(kSizeDelay);
    if (engine::Image* image = picImg()) image->SetNativeSize();
    isLoadFinished = true;
    // The callback is read after the wait, so a receiver attached during those 0.1 seconds still
    // gets the mouth sprite.
    if (arImgData && arImgData->ar_position == ArPosition::Mouth) {
        // The mouth picture shows only through the view's mouth effect.
        if (engine::Image* image = picImg()) QuorSafetyAction::SafeInvoke(actionSendBackSpr, image->sprite());
        gameObject()->SetActive(false);
    }
}

void ArImgDataScript::SetupClikerObjImg(engine::GameObject* inputObj) {
    clickerObjImg = inputObj;
    if (inputObj) inputObj->transform()->SetParent(transform(), false);
}

void ArImgDataScript::OnClikerObjImg() {
    engine::Image* tapped = clickImg();
    // A tap that comes before the tapped sprite is there changes nothing, so a later tap can still
    // switch.
    if (is_clicked || !tapped || !tapped->sprite()) return;
    if (auto* button = gameObject()->GetComponent<engine::Button>()) button->interactable(false);
    if (auto* rect = clickerObjImg->GetComponent<engine::RectTransform>()) {
        rect->anchorMin({0.5f, 0.5f});
        rect->anchorMax({0.5f, 0.5f});
        rect->anchoredPosition({0.0f, 0.0f});
    }
    tapped->SetNativeSize();
    clickerObjImg->SetActive(true);
    tapped->enabled(true);
    is_clicked = true;
    // Only the image component is turned off: the tapped picture is a child of this object and
    // would vanish with it if the object were deactivated.
    if (engine::Image* own = picImg()) own->enabled(false);
}

void ArImgDataScript::CheckEnableImage(bool isEnable) {
    // TopLeft is 10, so places 10 to 18 return here, while a picture without data goes on.
    if (arImgData && static_cast<int>(arImgData->ar_position) >= static_cast<int>(ArPosition::TopLeft)) return;
    engine::Image* image = is_clicked ? clickImg() : picImg();
    if (image) image->enabled(isEnable);
}

void ArImgDataScript::ResetImg() {
    is_clicked = false;
    clickerObjImg = nullptr;
    arImgData.reset();
}

void ArImgDataScript::SetArSprToPaticalEffect(
    const std::function<void(std::shared_ptr<engine::Sprite>)>& callback) const {
    engine::Image* image = picImg();
    if (image && image->sprite()) QuorSafetyAction::SafeInvoke(callback, image->sprite());
}
