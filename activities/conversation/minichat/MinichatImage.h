#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>

class MinichatManager;
class SpriteAnimate;

namespace engine {
class Animator;
class Image;
class RectTransform;
class Sprite;
} // namespace engine

// One picture card of a mini-chat row: it pops up in smoke, flips open with
// a sound (a glow turning behind it when it is shown alone), shows its
// picture, and flips shut and shrinks away when hidden. Its parts are the
// children "BGEffect", "Card", "Image" and "Effect".
class MinichatImage : public engine::MonoBehaviour {
public:
    using Sprite = std::shared_ptr<engine::Sprite>;

    void ShowCard(bool isShowBGEffect);
    void HideImage(std::function<void()> callback);
    // Each sets the sprite of the picture, back face or front frame and returns that image.
    engine::Image* SetSprite(Sprite sprite);
    engine::Image* SetCardBack(Sprite sprite);
    engine::Image* SetCardFront(Sprite sprite);

    bool isShow() const { return isShow_; }
    engine::Image* Img() const { return image_.get(); }
    // The frame player of the picture, added on first use.
    SpriteAnimate* ImageSpriteAnimate();
    engine::Image* BGEffect() const { return bgEffect_.get(); }
    engine::RectTransform* CardRect() const { return cardRect_.get(); }

    std::string OnFlip = "OnFlip";
    std::string sfxOnFlipEx = "EX";
    std::string sfxOnFlipNormal = "NM";
    float sfxVol = 0.25f;
    float imgInDuration = 0.8f;
    float imgOutDuration = 0.3f;
    float showImgDelay = 0.5f;
    float BGEffectImageRotateSpeed = 2.0f; // degrees a frame
    // The card's faces, set in the scene.
    engine::Ref<engine::Image> card_back, card_front;
    // Set by its row as it shows the card: the game's player, whose sounds and fades the card uses.
    engine::Ref<MinichatManager> player;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::IEnumerator Reveal(bool isShowBGEffect);
    engine::IEnumerator GlowIn();
    void PlaySound(const std::string& name) const;

    bool isShow_ = false;
    std::uint64_t showing_ = 0; // tells a showing's routines from a later one's
    engine::Ref<engine::Image> bgEffect_, card_, image_;
    engine::Ref<engine::Animator> cardAnim_, effectAnim_;
    engine::Ref<engine::RectTransform> cardRect_;
    engine::Ref<SpriteAnimate> spriteAnimate_;
};
