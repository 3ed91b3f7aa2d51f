/*
 * Runs one item from its entrance to the moment it is used up. Init or RopeInit brings it in,
 * loads its picture, notes its resting place and opens it to touches. From there an item node goes
 * through OnDrag, the trigger callbacks and OnRelease, while a correct-card node goes through
 * OnClick. Both routes hide the item, set isUsed and then raise OnUsed, which the item manager
 * listens to; a drop away from the mascot goes through Respawn instead. Sounds, pictures and waits
 * come from the player, so m_item, currentNodeType and player must be set before either entrance
 * is started.
 */
#include "activities/conversation/minichat/MinichatItem.h"

#include "activities/conversation/minichat/MinichatManager.h"
#include "activities/conversation/minichat/UIAnimation.h"

#include "learning/AnimationController.h"
#include "learning/Effect2DManager.h"

#include "foundation/sound/SoundManager.h"
#include "foundation/ui/SpriteAnimate.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/OwnerBound.h"
#include "engine/graphics/Camera.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/Animator.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

using CharacterAnimation::State;
using MinichatContentData::NodeType;

namespace {

// One name serves twice: as the lesson sound and as the trigger on the effect's animator.
constexpr const char* kSmokeStar = "OnSmokeStar";

} // namespace

// The collider starts switched off and OnDrag switches it on, so an item lying in its place cannot
// set off the mascot's reaction. The parent at this moment becomes the home that Respawn returns
// to, unless the manager sets another one afterwards, as it does for rope items.
void MinichatItem::Awake() {
    image_ = GetComponent<engine::Image>();
    if (engine::Transform* effect = transform()->Find(cardEffectObjName))
        effect_ = effect->GetComponent<engine::Animator>();
    box_ = GetComponent<engine::BoxCollider2D>();
    if (box_) box_->enabled(false);
    base_parent = transform()->parent();
}

CharacterAnimation::AnimationController* MinichatItem::Mascot() const {
    return player ? player->AnimController.get() : nullptr;
}

bool MinichatItem::HasPicture() const { return MinichatContentData::IsRemote(m_item.image_uri); }

// Finds the animation component on first use, adds one if the object has none, and keeps it for
// later calls. Without an image there is nothing to animate, so the result is null and callers
// have to check it.
SpriteAnimate* MinichatItem::ImageSpriteAnimate() {
    if (!sprite_ && image_) {
        sprite_ = gameObject()->GetComponent<SpriteAnimate>();
        if (!sprite_) sprite_ = gameObject()->AddComponent<SpriteAnimate>();
        sprite_->m_Image = image_;
    }
    return sprite_.get();
}

void MinichatItem::Play(const std::string& sound, float volume) const {
    if (player) player->PlayLessonSound(sound, volume);
}

// The scale is set to zero first so that the pop-up grows from nothing, and the image ignores
// touches until Settle has run. The entrance takes kPopUp plus two kSettle waits, 0.8 + 0.25 +
// 0.25 = 1.3 seconds, before `arrived` is called.
void MinichatItem::Init(std::function<void()> arrived) {
    transform()->localScale(engine::Vector3::zero());
    if (image_) {
        image_->enabled(true);
        image_->raycastTarget(false);
    }
    // Respawn reads this flag to repeat the smoke effect for items that did not come from the
    // rope.
    isHideRope = true;
    Play(kSmokeStar, 1.0f);
    if (effect_) effect_->SetTrigger(kSmokeStar);
    ImageSetup();
    UIAnimationHandler::UIAnimation::PopupAnimationScaling(
        static_cast<engine::RectTransform*>(transform()), kPopUp, 0.0f,
        engine::BindTo(this, [this, arrived = std::move(arrived)] { StartCoroutine(Settle(arrived)); }));
}

engine::IEnumerator MinichatItem::Settle(std::function<void()> arrived) {
    co_await engine::WaitForSeconds(kSettle);
    co_await engine::WaitForSeconds(kSettle);
    // Read only after the pop-up and both waits, because Respawn later puts the item back at
    // exactly this position.
    itemPlace = transform()->position();
    ItemSettingbyType();
    // Must follow ItemSettingbyType, which turns touches off for a correct card; in this order
    // both node types end up touchable.
    if (image_) image_->raycastTarget(true);
    QuorSafetyAction::SafeInvoke(arrived);
}

// The target takes its x from the destination and its y and z from the spawn point, so the flight
// is purely sideways: from spawn (0, 5, 0) to a destination at (3, 1, 0) the item lands at (3, 5,
// 0). An item without a picture returns early and never calls `arrived`, which is why the manager
// counts only items with pictures as expected.
void MinichatItem::RopeInit(engine::Transform* destination, std::function<void()> arrived) {
    const engine::Vector3 spawn = spawnParent ? spawnParent->position() : transform()->position();
    itemObjplace = {destination ? destination->position().x : spawn.x, spawn.y, spawn.z};
    if (!HasPicture()) {
        isUsed = true;
        HideItem();
        return;
    }
    ImageSetup();
    Play(OnItemMove, sfxVol);
    QuorTweenEctensions::TweenTranfrom(transform(), Quor::Ttype::Position, EasingType::EaseOutCubic, spawn,
                                       itemObjplace, kFlight, 0.0f,
                                       engine::BindTo(this, [this, arrived = std::move(arrived)] {
                                           itemPlace = transform()->position();
                                           ItemSettingbyType();
                                           if (image_) image_->raycastTarget(true);
                                           QuorSafetyAction::SafeInvoke(arrived);
                                       }));
}

// A sprite sheet stored under the picture's address wins over a still picture under the same
// address. When neither dictionary has it, the image keeps the sprite it already shows.
void MinichatItem::ImageSetup() {
    if (!player || !image_) return;
    if (const auto frames = player->sheetDict.find(m_item.image_uri); frames != player->sheetDict.end()) {
        if (SpriteAnimate* animate = ImageSpriteAnimate()) {
            animate->Setup(image_.get(), frames->second, m_item.sprite_sheet_data.frame_ms,
                           m_item.sprite_sheet_data.loop_count, false, true);
            animate->PlayAnimate();
        }
        return;
    }
    if (const auto picture = player->ImageDict.find(m_item.image_uri); picture != player->ImageDict.end())
        image_->sprite(picture->second);
}

void MinichatItem::ItemSettingbyType() {
    switch (currentNodeType) {
    case NodeType::CorrectCardNode:
        if (image_) image_->raycastTarget(false);
        return;
    case NodeType::ItemNode: isDragAble = true; return;
    default: engine::Debug::Log("Unhandle type : " + engine::EnumName(currentNodeType));
    }
}

void MinichatItem::OnDrag(engine::PointerEventData& eventData) {
    if (currentNodeType != NodeType::ItemNode || !isDragAble) return;
    // These steps belong to the first event of a drag only; without the flag every move would
    // spawn particles, change the parent and play the pick sound again. OnRelease clears it for
    // the next drag.
    if (!dragging_) {
        dragging_ = true;
        if (particle) engine::Object::Instantiate(particle, transform());
        if (movingItemParent) transform()->SetParent(movingItemParent.get(), true);
        transform()->SetAsLastSibling();
        Play(OnItemPick, sfxVol);
    }
    const engine::Vector2 screen = eventData.position();
    const engine::Camera* camera = engine::Camera::main();
    // The camera needs a depth to turn a screen point into a world point, and cameraDistance,
    // handed over by the manager, supplies it. With no main camera the screen coordinates are used
    // directly and the item keeps its z.
    transform()->position(camera ? camera->ScreenToWorldPoint({screen.x, screen.y, cameraDistance})
                                 : engine::Vector3{screen.x, screen.y, transform()->position().z});
    if (box_) box_->enabled(true);
}

// Compares transforms, so only the collider on the mascot's body itself counts; a missing player,
// mascot or body simply gives false.
bool MinichatItem::IsMascot(const engine::Collider2D* other) const {
    const CharacterAnimation::AnimationController* mascot = Mascot();
    return other && mascot && mascot->character_body() && other->transform() == mascot->character_body();
}

void MinichatItem::OnTriggerEnter2D(engine::Collider2D* other) {
    if (IsMascot(other)) ItemEnter();
}

void MinichatItem::OnTriggerExit2D(engine::Collider2D* other) {
    if (IsMascot(other)) ItemExit();
}

void MinichatItem::ItemEnter() {
    isEnter = true;
    if (auto* mascot = Mascot()) mascot->PlayAnimation(m_item.detect_animation, 0.0f, nullptr, true);
}

void MinichatItem::ItemExit() {
    isEnter = false;
    if (auto* mascot = Mascot()) {
        mascot->StopSound();
        mascot->ResetAnimState();
    }
}

// Decides whether the mascot gets the item, from whether its body was being touched at the moment
// of release. A press that never became a drag also arrives here, with isEnter false, and so takes
// the respawn path.
void MinichatItem::OnRelease() {
    if (currentNodeType != NodeType::ItemNode || !isDragAble) return;
    dragging_ = false;
    // Turning the box off sends its trigger exit at once: where the item was
    // let go is read first.
    const bool entered = isEnter;
    if (box_) box_->enabled(false);
    if (!entered) {
        Play(OnItemDrop, sfxVol);
        // Dragging stays locked until Respawn reports back, otherwise the child could grab the
        // item while it shrinks and jumps home.
        isDragAble = false;
        Respawn(engine::BindTo(this, [this] { isDragAble = true; }));
        return;
    }
    HideItem();
    // Has to be set before OnUsed is raised, since the manager's handler looks for items that are
    // not used yet. The trigger exit from switching the box off has also passed by now, so its
    // animation reset cannot cut off the receive animation started below.
    isUsed = true;
    if (player) {
        player->isShowDragFinger = false;
        if (player->fingerHint)
            if (auto* hint = player->fingerHint->GetComponentInChildren<engine::Image>()) hint->enabled(false);
    }
    Celebrate();
    if (auto* mascot = Mascot()) mascot->PlayAnimation(m_item.receive_animation, 0.0f, nullptr, false);
    if (player)
        if (const auto clip = player->soundDict.find(m_item.sound_uri); clip != player->soundDict.end() && clip->second)
            if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(clip->second, sfxVol);
    OnUsed.Invoke(*this);
}

void MinichatItem::Respawn(std::function<void()> done) {
    const engine::Vector3 scale = transform()->localScale();
    QuorTweenEctensions::TweenTranfrom(
        transform(), Quor::Ttype::Scale, EasingType::EaseInCubic, scale, engine::Vector3::zero(), kShrink, 0.0f,
        engine::BindTo(this, [this, done = std::move(done)] {
            if (particleRespawn) engine::Object::Instantiate(particleRespawn, transform());
            transform()->position(itemPlace);
            Play(OnItemRespawn, sfxVol);
            if (isHideRope) {
                Play(kSmokeStar, sfxVol);
                if (effect_) effect_->SetTrigger(kSmokeStar);
            }
            QuorTweenEctensions::TweenTranfrom(transform(), Quor::Ttype::Scale, EasingType::EaseInCubic,
                                               engine::Vector3::zero(), engine::Vector3::one(), kGrow, 0.0f,
                                               engine::BindTo(this, [this, done] {
                                                   // Undoes the reparenting done by OnDrag; the world
                                                   // position is kept, so the item does not shift.
                                                   if (base_parent) transform()->SetParent(base_parent.get(), true);
                                                   if (player) player->Delay(kDraggableAgain, done);
                                               }));
        }));
}

void MinichatItem::OnPointerClick(engine::PointerEventData&) {
    if (currentNodeType == NodeType::CorrectCardNode) OnClick();
}

void MinichatItem::Celebrate() {
    if (!paperShoot) return;
    // The effect is attached to the canvas, or else to the item's parent, but not to the item,
    // because both callers have hidden the item by then.
    engine::Transform* canvas = player && player->canvas ? player->canvas->transform() : transform()->parent();
    engine::Object::Instantiate(paperShoot, canvas);
}

// Handles a pick in a fixed order: the item is hidden and marked used, OnPicked lets the manager
// lock the other cards, the reaction and sound play, and OnUsed follows after the wait. The isUsed
// check makes a second tap on the same card do nothing.
void MinichatItem::OnClick() {
    if (isUsed) return;
    if (player) player->IsGameClickImage = true;
    if (particle) engine::Object::Instantiate(particle, transform()->parent());
    HideItem();
    isUsed = true;
    OnPicked.Invoke();
    RemoveFingerPointHint();
    // The record stays as it came: a right pick counts as right every time the node is shown.
    const bool right = m_item.is_correct;
    const State fallback = right ? State::Celebrate : State::Incorrect;
    const State reaction = CharacterAnimation::AnimationController::IsNoAnimation(m_item.receive_animation)
                               ? fallback
                               : m_item.receive_animation;
    if (auto* mascot = Mascot()) mascot->PlayAnimation(reaction, 0.0f, nullptr, false);
    std::shared_ptr<engine::AudioClip> clip;
    if (player)
        if (const auto found = player->soundDict.find(m_item.sound_uri); found != player->soundDict.end())
            clip = found->second;
    SoundManager* sound = SoundManager::Instance();
    if (clip && sound) sound->PlaySound(clip, sfxVol);
    else if (sound) sound->PlaySound(right ? "Correct" : "Wrong");
    if (right) Celebrate();
    // The wait follows the item's own sound when there is one, so a 2.4 second clip delays OnUsed
    // by 2.4 seconds. Without a clip, a right pick waits 0 and a wrong one kWrongWait, 1 second.
    const float wait = clip ? clip->length() : right ? 0.0f : kWrongWait;
    // The item is hidden: the wait is the player's, and its flag is cleared even when the item is gone by
    // then, so the item is checked for its own part only.
    engine::Ref<MinichatItem> self(this);
    const auto after = [self, playing = player] {
        if (playing) playing->IsGameClickImage = false;
        if (self) self->OnUsed.Invoke(*self);
    };
    if (player) player->Delay(wait, after);
    else after();
}

void MinichatItem::HideItem() {
    if (box_) box_->enabled(false);
    gameObject()->SetActive(false);
}

// Adds at most one finger, even when called repeatedly, and makes the card touchable whether or
// not a finger effect was found.
void MinichatItem::ShowFingerPointHint() {
    const auto& effects = Effect2DManager::Instance()->Effect2D;
    const auto finger = effects.find(EffectKey::FingerPoint);
    if (finger != effects.end() && finger->second && !currentFingerImage)
        if (engine::GameObject* made = engine::Object::Instantiate(finger->second, transform()))
            currentFingerImage = made->GetComponentInChildren<engine::Image>();
    if (image_) image_->raycastTarget(true);
}

void MinichatItem::RemoveFingerPointHint() {
    if (currentFingerImage) {
        // The image may sit deep inside the hint, so the loop climbs to the object directly below
        // the item and removes the whole hint, not just its picture.
        engine::Transform* hint = currentFingerImage->transform();
        while (hint->parent() && hint->parent() != transform()) hint = hint->parent();
        engine::Object::Destroy(hint->gameObject());
    }
    currentFingerImage = nullptr;
    if (image_) image_->raycastTarget(false);
}

void MinichatItem::doEnabledItem() {
    // Cards already picked stay locked when the manager enables the whole list again.
    if (isUsed) return;
    if (currentFingerImage) currentFingerImage->enabled(true);
    if (image_) image_->raycastTarget(true);
}

void MinichatItem::doDisabledItem() {
    if (currentFingerImage) currentFingerImage->enabled(false);
    if (image_) image_->raycastTarget(false);
}
