/*
 * Carries one hidden treasure from its placing to its find. Initiate places it by its rectangle
 * and starts loading the found picture and second sound; a tap only raises OnTapped, and Find has
 * to be called to accept it. Find then starts a chain in which each step begins the next: the
 * bounce, ShowDelay, Settle and FadeAndDestroy, which raises OnFound. The flag tabAble is true
 * until Find and decides what a tap does.
 */
#include "activities/cards/treasure/Treasure.h"
#include "activities/cards/treasure/TreasureHint.h"
#include "activities/frame/ActivityFrame.h"

#include "learning/WaitExtention.h"

#include "speech/tts/TtsManager.h"

#include "backend/storage/DownloadFuntion.h"
#include "foundation/files/Services.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/SpriteAnimate.h"
#include "foundation/ui/SpriteSlice.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/media/components/ParticleSystem.h"
#include "engine/text/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// The found sound is fetched with a few tries.
constexpr int kSoundTries = 15;
constexpr int kSoundTimeOut = 60;
// The bounce takes this part of bounceTime; the found picture settles in kSettleSeconds.
constexpr float kBounceShare = 2.5f;
constexpr float kSettleSeconds = 0.4f;
// A plain found picture waits this long before its animation.
constexpr float kPlainWait = 0.6f;
// Seconds between the end of the settling and the hiding of the treasure, for a sheet and for a
// plain picture.
constexpr float kSheetFade = 1.5f;
constexpr float kPlainFade = 1.0f;
constexpr const char* kFoundState = "HiddenPictureAnim";

} // namespace

// Finds or adds the animation component on first use and keeps it, so treasures without a sprite
// sheet do not get one.
SpriteAnimate* Treasure::sheetAnimate() {
    if (!sheetAnimate_) {
        sheetAnimate_ = gameObject()->GetComponent<SpriteAnimate>();
        if (!sheetAnimate_) sheetAnimate_ = gameObject()->AddComponent<SpriteAnimate>();
    }
    return sheetAnimate_.get();
}

// Needs data filled in beforehand. The two loads answer later, so secondImg and secondAudio may
// still be empty when the treasure is found.
void Treasure::Initiate() {
    if (treasureImage && !data.clickAble) treasureImage->raycastTarget(false);
    tabAble = true;
    for (engine::ParticleSystem* effect : {particle.get(), particleStar.get()})
        if (effect) effect->Stop();
    transform()->localScale(engine::Vector3::one());
    transform()->localPosition(engine::Vector3::zero());
    if (!engine::IsNullOrWhiteSpace(data.treasureSecondSpriteUri)) {
        DownloadFuntion::Instance()->LoadSprite(
            data.treasureSecondSpriteUri, engine::BindTo(this, [this](std::shared_ptr<engine::Sprite> picture) {
                if (!picture) return;
                const TapSpriteSheet& sheet = data.treasureSpriteSheetData;
                // A plain picture becomes a list of one, so ShowDelay can test and read secondImg
                // the same way for both kinds.
                secondImg = data.treasureIsSpriteSheet ? SpriteSlice::Slice(*picture, sheet.column, sheet.row, 0, 0, 0)
                                                       : std::vector{picture};
            }));
    }
    if (!engine::IsNullOrWhiteSpace(data.treasureSecondSoundUri)) {
        Quor::Services::LoadAudioClipParseTypeAsync(
            data.treasureSecondSoundUri, kSoundTries, kSoundTimeOut,
            engine::BindTo(this, [this](std::shared_ptr<engine::AudioClip> clip) { secondAudio = std::move(clip); }));
    }
    xMin = ActivityFrame::Percent(data.cardRectEvent.startX);
    yMin = ActivityFrame::Percent(data.cardRectEvent.startY);
    xMax = ActivityFrame::Percent(data.cardRectEvent.endX);
    yMax = ActivityFrame::Percent(data.cardRectEvent.endY);
    UpdateRect();
    if (treasureImage) {
        treasureImage->sprite(data.treasureFirstSprite);
        treasureImage->preserveAspect(true);
    }
}

// The offsets are zero, so the edges lie exactly on the anchors and follow the parent's size.
// Anchors from 0.25 to 0.5 in a parent 800 wide cover 200 to 400.
void Treasure::UpdateRect() {
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    if (!rect) return;
    rect->anchorMin({xMin, yMin});
    rect->anchorMax({xMax, yMax});
    rect->offsetMin(engine::Vector2::zero());
    rect->offsetMax(engine::Vector2::zero());
}

void Treasure::Start() { canClick = data.clickAble; }

void Treasure::OnPointerClick(engine::PointerEventData&) {
    // After the find a tap plays the second sound, and isSpeak keeps it from overlapping itself
    // for the clip's length. While it plays, or when there is no such sound, the tap still raises
    // OnTapped, so listeners also hear taps on a treasure already found.
    if (!tabAble && !isSpeak && secondAudio) {
        if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(secondAudio);
        isSpeak = true;
        WaitExtention::Wait(this, secondAudio->length(), [this] { isSpeak = false; });
        return;
    }
    OnTapped.Invoke(*this);
}

void Treasure::Find() {
    SoundManager* sounds = SoundManager::Instance();
    if (data.foundAudio && sounds) sounds->PlaySound(data.foundAudio);
    else if (!data.foundTts.empty()) TtsManager::Instance()->Speak(data.foundTts, data.foundTtsVoiceName);
    // Started on the hint, so the fade belongs to the hint's object and does not depend on this
    // treasure staying active.
    if (hintObj) hintObj->StartCoroutine(hintObj->DoFade());
    if (sounds) {
        sounds->PlaySound("Click");
        if (soundClicked) sounds->PlaySound(soundClicked);
    }
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    const engine::Vector3 scale = transform()->localScale();
    // Grows from the present scale: with scale 1 and bounceValue 1.2 it ends at 1.2. The time is
    // divided, so a bounceTime of 1 second gives a bounce of 0.4.
    QuorTweenEctensions::TweenRectTrans(rect, Quor::Rtype::Scale, EasingType::EaseInBack, {scale.x, scale.y},
                                        {scale.x * bounceValue, scale.y * bounceValue}, bounceTime / kBounceShare, 0.0f,
                                        engine::BindTo(this, [this] { StartCoroutine(ShowDelay()); }));
    // Cleared while the bounce is still running, so taps from here on count as taps on a found
    // treasure.
    tabAble = false;
    transform()->SetAsLastSibling();
}

engine::IEnumerator Treasure::ShowDelay() {
    for (engine::ParticleSystem* effect : {particle.get(), particleStar.get()})
        if (effect) effect->Play();
    // A sheet whose frames have not arrived is handled as a plain picture; with secondImg empty
    // the first picture simply stays.
    const bool sheet = data.treasureIsSpriteSheet && !secondImg.empty();
    if (sheet) {
        sheetAnimate()->Setup(treasureImage.get(), secondImg, data.treasureSpriteSheetData.frame_ms,
                              data.treasureSpriteSheetData.loop_count, false, true);
        sheetAnimate()->PlayAnimate();
        destroyFade = kSheetFade;
    } else if (!secondImg.empty() && treasureImage) {
        treasureImage->sprite(secondImg.front());
        destroyFade = kPlainFade;
    }
    // The picture keeps its place on the screen in both moves. A plain one stays in foundLayer
    // during the wait below and returns before Settle scales the treasure.
    if (treasureImage) treasureImage->transform()->SetParent(foundLayer.get(), true);
    if (!sheet) {
        co_await engine::WaitForSeconds(kPlainWait);
        if (animator) animator->Play(kFoundState);
    }
    if (treasureImage) treasureImage->transform()->SetParent(transform(), true);
    Settle();
}

void Treasure::Settle() {
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    const engine::Vector3 scale = transform()->localScale();
    const float size = data.treasureSecondSpriteSize;
    // Goes from the bounced scale to the content's own size, for example from 1.2 to 1. After the
    // bounce a plain picture takes 0.6 + 0.4 + 1.0 = 2 seconds until it is hidden, a sheet 0.4 +
    // 1.5 = 1.9.
    QuorTweenEctensions::TweenRectTrans(rect, Quor::Rtype::Scale, EasingType::EaseInCubic, {scale.x, scale.y},
                                        {size, size}, kSettleSeconds, 0.0f, engine::BindTo(this, [this] {
                                            OnSettled.Invoke();
                                            StartCoroutine(FadeAndDestroy(destroyFade));
                                        }));
}

engine::IEnumerator Treasure::FadeAndDestroy(float waitTime) {
    co_await engine::WaitForSeconds(waitTime);
    // The effects are put under the treasure so that they are hidden along with it.
    for (engine::ParticleSystem* effect : {particle.get(), particleStar.get()})
        if (effect) effect->transform()->SetParent(transform(), true);
    transform()->SetAsLastSibling();
    // Set before OnFound, because CheckObj counts only treasures with this flag and a listener may
    // run that count. The object is switched off last and not destroyed, so its flags can still be
    // read.
    clicked = true;
    OnFound.Invoke();
    gameObject()->SetActive(false);
}
