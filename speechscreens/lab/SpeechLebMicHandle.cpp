/*
 * Moves the speak and phonics buttons between a hidden and a shown height, and wires the two
 * phonics buttons to the game's sounds. SetShowBtnBeforeSpeak moves all three and skips repeated
 * requests through isShowPhonicButton, while the two hide methods move their own buttons without
 * checking that flag and then clear it. Each move ends up in SetScaleObj.
 */
#include "speechscreens/lab/SpeechLebMicHandle.h"
#include "speechscreens/lab/DicVovodeGameSeam.h"

#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace SpeechLeb {

namespace {

constexpr float kMicSlideSeconds = 1.0f;

const char* Spelled(bool value) { return value ? "True" : "False"; }

} // namespace

void SpeechLebMicHandle::Start() {
    if (phonicWordBtn)
        phonicWordBtn->onClick().AddListener(this, [this] {
            DicVovodeGame* game = DicVovodeGame::Instance();
            if (!game) return;
            // The block panel goes up only once a game is found, because the callback given to
            // PlayPhonic is what takes it down again.
            if (blockPanel) blockPanel->SetActive(true);
            game->PlayPhonic(engine::BindTo(this, [this] {
                if (blockPanel) blockPanel->SetActive(false);
            }));
        });
    if (phonicFullWordBtn)
        phonicFullWordBtn->onClick().AddListener([] {
            if (DicVovodeGame* game = DicVovodeGame::Instance()) game->PlayFullWordPhonic();
        });
}

void SpeechLebMicHandle::Log(const std::string& text) const {
    if (LOG_DEV) engine::Debug::Log(text);
}

void SpeechLebMicHandle::SetShowBtnBeforeSpeak(bool isShow) {
    Log(std::string("SetShowBtnBeforeSpeak ") + Spelled(isShowPhonicButton) + " : " + Spelled(isShow));
    // The flag starts true, so a first call with true moves nothing and a first call with false
    // slides the buttons down. The check matters because a slide starts from the opposite end, not
    // from where the button stands: a repeated hide would first jump the button up.
    if (isShowPhonicButton == isShow) return;
    isShowPhonicButton = isShow;
    SetScaleObj(phonicFullWordBtn ? phonicFullWordBtn->gameObject() : nullptr, isShow);
    SetScaleObj(phonicWordBtn ? phonicWordBtn->gameObject() : nullptr, isShow);
    SetScaleObj(speakButton ? speakButton->gameObject() : nullptr, isShow);
}

// Changes the anchored height, not the scale, and keeps x. With startYPos -300 and playYPos 120,
// showing runs from -300 to 120 and hiding from 120 to -300. The object must be a UI object, since
// its transform is cast to RectTransform unchecked.
void SpeechLebMicHandle::SetScaleObj(engine::GameObject* object, bool isShow) {
    if (!object) return;
    auto* rect = static_cast<engine::RectTransform*>(object->transform());
    const float x = rect->anchoredPosition().x;
    const float start = static_cast<float>(startYPos), play = static_cast<float>(playYPos);
    if (!object->activeInHierarchy()) {
        // An inactive object gets no tween; it is put straight at the hidden height.
        rect->anchoredPosition({x, start});
        return;
    }
    auto* group = object->GetComponent<engine::CanvasGroup>();
    if (!group) group = object->AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts(false);
    // The slide lasts a second, in which the button may be destroyed, so the callback holds a Ref
    // and tests it before giving touches back.
    engine::Ref<engine::CanvasGroup> touches(group);
    QuorTweenEctensions::TweenRectTrans(rect, Quor::Rtype::AnchoredPosition, EasingType::EaseInSine,
                                        {x, isShow ? start : play}, {x, isShow ? play : start}, kMicSlideSeconds, 0.0f,
                                        [touches] {
                                            if (touches) touches->blocksRaycasts(true);
                                        });
}

void SpeechLebMicHandle::SetHidePhonicShowBtn() {
    SetScaleObj(phonicFullWordBtn ? phonicFullWordBtn->gameObject() : nullptr, false);
    SetScaleObj(phonicWordBtn ? phonicWordBtn->gameObject() : nullptr, false);
    isShowPhonicButton = false;
}

void SpeechLebMicHandle::SetHideMicShowBtn() {
    SetScaleObj(speakButton ? speakButton->gameObject() : nullptr, false);
    isShowPhonicButton = false;
}

void SpeechLebMicHandle::ResetPositionBtn() {
    isShowPhonicButton = false;
    SetShowBtnBeforeSpeak(false);
}

} // namespace SpeechLeb
