/*
 * Runs the boards' small reactions: timed animations, trigger responses, draw order and random
 * scenery. The timed pieces fetch what they animate in Start, then call ActivateAnimate, and put
 * the animation itself in PlayAnimItem. The trigger pieces act on the other collider's tag, and
 * the sorting pieces share one formula that turns height into a sorting order.
 */
#include "games/maze/arrow_path/SpDecorations.h"
#include "games/maze/arrow_path/SpShared.h"

#include "foundation/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/math/Random.h"
#include "engine/media/components/Animator.h"
#include "engine/physics2d/Collider2D.h"

#include <cmath>

namespace ArrowPath {
namespace {

constexpr const char* kHitCall = "PlayAnimObs";
constexpr float kHalfChance = 0.5f;

} // namespace

void ItemAnim::Start() {
    anim = GetComponent<engine::Animator>();
    ActivateAnimate();
}

void ItemAnim::PlayAnimItem() {
    if (anim) anim->SetTrigger("item");
}

void ObstacleDetect::Awake() {
    // Ties the name to the method, so that the delayed Invoke in OnTriggerEnter2D can find it by
    // the same constant.
    RegisterInvoke(kHitCall, [this] { PlayAnimObs(); });
}

void ObstacleDetect::OnTriggerEnter2D(engine::Collider2D* other) {
    if (Tagged(other, "Weapon")) Invoke(kHitCall, kHitDelay);
}

void ObstacleDetect::PlayAnimObs() {
    if (anim) anim->Play("Obstacle");
}

void CrashEffAnim::SetEffect() { gameObject()->SetActive(false); }

void SpCheckEnvironment::OnTriggerEnter2D(engine::Collider2D* other) {
    if (Tagged(other, "Environment")) other->gameObject()->SetActive(false);
}

void CheckMoveProbe::Start() {
    if (hint) hint->SetActive(true);
}

void CheckMoveProbe::OnTriggerStay2D(engine::Collider2D* other) {
    // Repeats while the contact lasts, so if the probe leaves one obstacle but still lies on
    // another, the hint shown by the exit is hidden again.
    if (hint && Tagged(other, kObstacleTag)) hint->SetActive(false);
}

// The tag is not checked: whatever leaves the probe brings the hint back.
void CheckMoveProbe::OnTriggerExit2D(engine::Collider2D*) {
    if (hint) hint->SetActive(true);
}

std::int32_t SpTransformExtensions::SortingOrderAt(float y, float yOffset) {
    // Height 1.25 gives -125 and height -2 gives 200, so the lower object draws in front.
    // Truncation goes toward zero, so heights less than 0.01 apart can share an order.
    return -static_cast<std::int32_t>(std::trunc((y + yOffset) * 100.0f));
}

std::int32_t SpTransformExtensions::GetSortingOrder(const engine::Transform& transform, float yOffset) {
    return SortingOrderAt(transform.position().y, yOffset);
}

void YSort::Start() {
    if (auto* renderer = GetComponent<engine::SpriteRenderer>())
        renderer->sortingOrder(SpTransformExtensions::GetSortingOrder(*transform(), 0.0f));
}

void DynamicYSort::Start() {
    if (sortOffsetMarker) _ySortingOffset = sortOffsetMarker->position().y;
}

void DynamicYSort::Update() {
    _baseSortingOrder = SpTransformExtensions::GetSortingOrder(*transform(), 0.0f);
    // One above the base order, so the character wins a tie with a sprite sorted at the same
    // height.
    if (playerSpr) playerSpr->sortingOrder(_baseSortingOrder + 1);
}

void GItem::playAnimation() {
    // There is no Start here, so the animator is looked up at the first play and then kept.
    if (!anim) anim = GetComponent<engine::Animator>();
    if (anim) anim->Play(kState);
}

void GControl::FindItem() {
    // Emptied first, so that a second search does not list a tuft twice.
    items.clear();
    for (GItem* item : engine::Object::FindObjectsOfType<GItem>()) items.emplace_back(item);
}

void GControl::Start() {
    // The tufts are gathered before the timer starts; ones added later are not animated unless
    // FindItem runs again.
    FindItem();
    ActivateAnimate();
}

void GControl::PlayAnimItem() {
    for (auto& item : items)
        if (item) item->playAnimation();
}

void BgSeaAnim::Start() {
    anim = GetComponent<engine::Animator>();
    ActivateAnimate();
}

void BgSeaAnim::PlayAnimItem() {
    if (anim) anim->SetTrigger("play");
}

void BgSeaRandom::RandRotation() {
    if (!bgMap) return;
    bgMap->transform()->eulerAngles({0.0f, 0.0f, static_cast<float>(engine::Random::Range(0, 360))});
}

void SeaRandomObs::RandEnvir() {
    for (auto& object : envirObject) {
        if (!object) continue;
        // An even chance picks the large or the small range, leaving no sizes between 0.5 and 0.6.
        // One value serves both axes, and randScale ends up holding the last object's size.
        randScale = engine::Random::value() < kHalfChance ? engine::Random::Range(0.6f, 0.75f)
                                                          : engine::Random::Range(0.4f, 0.5f);
        object->transform()->localScale({randScale, randScale, 0.0f});
    }
}

void SPSoundManager::PlaySound(const std::string& soundName) {
    // Without a sound table the request is dropped silently.
    if (!soundData) return;
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlaySound(soundData->GetSound(soundName));
}

} // namespace ArrowPath
