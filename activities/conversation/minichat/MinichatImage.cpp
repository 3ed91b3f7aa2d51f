/*
 * Plays one picture card's opening and closing as a chain of timed steps. ShowCard pops the card
 * up and Reveal, started by the pop-up's callback, flips it and then uncovers the picture, while
 * GlowIn lights the glow on its own timer. ShowCard and HideImage both raise showing_, and the
 * routines compare it after their waits to tell whether they are still current. Sounds and the
 * glow's fade go through player, so it must be set before the card is shown.
 */
#include "activities/conversation/minichat/MinichatImage.h"

#include "activities/conversation/minichat/MinichatManager.h"
#include "activities/conversation/minichat/UIAnimation.h"

#include "foundation/ui/SpriteAnimate.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Transform.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kClearWhite{1.0f, 1.0f, 1.0f, 0.0f};
constexpr const char* kCardSmokeStar = "OnSmokeStar";

// Null when either the child or its component is missing, so a part needs a test before use.
template <typename T>
T* Part(engine::Transform* root, const char* name) {
    engine::Transform* child = root->Find(name);
    return child ? child->GetComponent<T>() : nullptr;
}

} // namespace

void MinichatImage::Awake() {
    engine::Transform* root = transform();
    bgEffect_ = Part<engine::Image>(root, "BGEffect");
    if (bgEffect_) bgEffect_->enabled(false);
    card_ = Part<engine::Image>(root, "Card");
    cardAnim_ = Part<engine::Animator>(root, "Card");
    cardRect_ = Part<engine::RectTransform>(root, "Card");
    image_ = Part<engine::Image>(root, "Image");
    effectAnim_ = Part<engine::Animator>(root, "Effect");
    isShow_ = false;
    gameObject()->SetActive(false);
}

void MinichatImage::Update() {
    // The glow's enabled flag also switches the turning: GlowIn sets it and the end of the fade in
    // Reveal clears it.
    if (!bgEffect_ || !bgEffect_->enabled()) return;
    engine::Transform* glow = bgEffect_->transform();
    engine::Vector3 angles = glow->localEulerAngles();
    angles.z -= BGEffectImageRotateSpeed; // clockwise, facing the viewer
    glow->localEulerAngles(angles);
}

SpriteAnimate* MinichatImage::ImageSpriteAnimate() {
    // Looks for a frame player already on the picture before adding one, then keeps it, so later
    // calls skip the search. Null without a picture.
    if (!spriteAnimate_ && image_) {
        spriteAnimate_ = image_->GetComponent<SpriteAnimate>();
        if (!spriteAnimate_) spriteAnimate_ = image_->gameObject()->AddComponent<SpriteAnimate>();
        spriteAnimate_->m_Image = image_;
    }
    return spriteAnimate_.get();
}

engine::Image* MinichatImage::SetSprite(Sprite sprite) {
    if (image_) image_->sprite(std::move(sprite));
    return image_.get();
}

engine::Image* MinichatImage::SetCardBack(Sprite sprite) {
    if (card_back) card_back->sprite(std::move(sprite));
    return card_back.get();
}

engine::Image* MinichatImage::SetCardFront(Sprite sprite) {
    if (card_front) card_front->sprite(std::move(sprite));
    return card_front.get();
}

void MinichatImage::PlaySound(const std::string& name) const {
    if (player) player->PlayLessonSound(name, sfxVol);
}

void MinichatImage::ShowCard(bool isShowBGEffect) {
    isShow_ = true;
    ++showing_;
    if (effectAnim_) effectAnim_->SetTrigger(kCardSmokeStar);
    PlaySound(kCardSmokeStar);
    if (image_) image_->enabled(false);
    // With the default delays the glow lights 0.5 s from here, the flip comes 0.5 s after the
    // pop-up's callback and the picture 0.5 s after the flip.
    if (isShowBGEffect) StartCoroutine(GlowIn());
    UIAnimationHandler::UIAnimation::PopupAnimationScaling(
        cardRect_.get(), imgInDuration, 0.0f,
        engine::BindTo(this, [this, isShowBGEffect] { StartCoroutine(Reveal(isShowBGEffect)); }));
}

engine::IEnumerator MinichatImage::GlowIn() {
    const std::uint64_t showing = showing_;
    co_await engine::WaitForSeconds(showImgDelay);
    if (showing != showing_ || !bgEffect_) co_return;
    bgEffect_->color(kWhite);
    bgEffect_->enabled(true);
}

engine::IEnumerator MinichatImage::Reveal(bool isShowBGEffect) {
    const std::uint64_t showing = showing_;
    co_await engine::WaitForSeconds(showImgDelay);
    if (showing != showing_) co_return;
    if (cardAnim_) cardAnim_->SetBool(OnFlip, true);
    // OnFlip is both the animator's flag and the start of the sound name: "OnFlip" and "EX" give
    // "OnFlipEX", so renaming it changes both.
    PlaySound(OnFlip + (isShowBGEffect ? sfxOnFlipEx : sfxOnFlipNormal));
    if (isShowBGEffect && bgEffect_) {
        engine::Image* glow = bgEffect_.get();
        if (player)
            player->FadeImage(glow, kClearWhite, showImgDelay, engine::BindTo(glow, [glow] { glow->enabled(false); }));
    }
    co_await engine::WaitForSeconds(showImgDelay);
    if (showing != showing_ || !isShow_) co_return;
    if (image_) image_->enabled(true);
}

void MinichatImage::HideImage(std::function<void()> callback) {
    // Uses the field, not ImageSpriteAnimate(), so that hiding a still picture adds no frame
    // player.
    if (spriteAnimate_) spriteAnimate_->PauseAnimate(true);
    isShow_ = false;
    ++showing_;
    if (image_) image_->enabled(false);
    if (cardAnim_) cardAnim_->SetBool(OnFlip, false);
    PlaySound(OnFlip + sfxOnFlipNormal);
    UIAnimationHandler::UIAnimation::PopoutAnimationScaling(
        cardRect_.get(), imgOutDuration, 0.0f,
        [callback = std::move(callback)] { QuorSafetyAction::SafeInvoke(callback); });
}
