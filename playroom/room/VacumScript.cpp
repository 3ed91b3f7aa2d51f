/*
 * Runs an endless shuttle along positionList on timers and tweens, with no per-frame update. Leg
 * plans one trip: it schedules LegStart and the tween side by side, and the tween's end callback
 * stops the sound, steps positionIndex, pauses and plans the next trip. MovePosition and
 * MoveBackPosition hand over to each other when the index runs off an end of the list. With three
 * points the vacuum visits 1, 2, 1, 0, 1, 2 and so on. currentState is set before a leg is planned
 * and read by SetDefaultObjectState when that leg starts.
 */
#include "playroom/room/VacumScript.h"

#include "playroom/room/CharacterBehaviour.h"
#include "playroom/room/GameController.h"
#include "playroom/room/PlayRoomSoundManager.h"

#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/media/components/Animator.h"

namespace {

constexpr int kLegDelayMin = 5, kLegDelayMax = 15;
constexpr int kPauseMin = 2, kPauseMax = 5;

void StopEffects() {
    if (PlayRoom::PlayRoomSoundManager* sounds = PlayRoom::PlayRoomSoundManager::Instance()) sounds->StopSound();
}

} // namespace

void VacumScript::Start() {
    // The default picture has to be kept before the first leg, because SetDefaultObjectState
    // overwrites the renderer's sprite with moveBackSpr.
    if (vacumRen) vacumDefaultSpr = vacumRen->sprite();
    currentState = StateMove::startToMidPosition;
    // The way back always goes through points 1 and 0: a shorter route does not move.
    if (positionList.size() >= 2) MovePosition();
}

void VacumScript::WaitTime(float time, std::function<void()> callback) {
    StartCoroutine(Wait(time, std::move(callback)));
}

// The callback is taken by value so that it lives in the coroutine's frame across the wait; a
// reference could dangle by the time it is invoked.
engine::IEnumerator VacumScript::Wait(float time, std::function<void()> callback) {
    co_await engine::WaitForSeconds{time};
    QuorSafetyAction::SafeInvoke(callback);
}

void VacumScript::Leg(std::function<void()> arrived) {
    const auto r = static_cast<float>(random_.Range(kLegDelayMin, kLegDelayMax));
    // With r = 7 the look changes at 7 s, the tween starts at 8 s and arrives at 9 s. An empty
    // point still gets its LegStart, but arrived is dropped, so no further leg is planned.
    WaitTime(r, [this] { LegStart(); });
    const engine::Ref<engine::GameObject>& point = positionList[static_cast<std::size_t>(positionIndex)];
    if (!point) return;
    QuorTweenEctensions::TweenTranfrom(transform(), Quor::Ttype::Position, EasingType::Linear, transform()->position(),
                                       point->transform()->position(), kMoveSeconds, r + kMoveSeconds,
                                       std::move(arrived));
}

void VacumScript::LegStart() {
    const Zerezore3V::CharacterBehaviour* selected = Zerezore3V::GameController::LiveSelected();
    // A conversation silences only the sound; the look below changes either way. With no selected
    // character the sound plays.
    if (!(selected && selected->IsCommunicate())) {
        if (PlayRoom::PlayRoomSoundManager* sounds = PlayRoom::PlayRoomSoundManager::Instance())
            sounds->PlaySound(vacumSfx, kHumVolume, false);
    }
    SetDefaultObjectState();
}

void VacumScript::MovePosition() {
    if (positionIndex >= static_cast<std::int32_t>(positionList.size())) {
        currentState = StateMove::endToMidPosition;
        positionIndex = 1;
        MoveBackPosition();
        return;
    }
    Leg([this] {
        StopEffects();
        ++positionIndex;
        currentState = StateMove::midToEndPosition;
        WaitTime(static_cast<float>(random_.Range(kPauseMin, kPauseMax)), [this] { MovePosition(); });
    });
}

void VacumScript::MoveBackPosition() {
    if (positionIndex < 0) {
        currentState = StateMove::startToMidPosition;
        positionIndex = 1;
        MovePosition();
        return;
    }
    Leg([this] {
        StopEffects();
        --positionIndex;
        // Stepping from 1 to 0 selects the look for the leg to the first point. Stepping from 0 to
        // -1 gives endToMidPosition, which MoveBackPosition replaces with startToMidPosition
        // before another leg is planned.
        currentState = positionIndex == 0 ? StateMove::midToStartPosition : StateMove::endToMidPosition;
        WaitTime(static_cast<float>(random_.Range(kPauseMin, kPauseMax)), [this] { MoveBackPosition(); });
    });
}

void VacumScript::SetDefaultObjectState() {
    // The animation runs on the legs towards the middle; the way back has its own picture.
    const bool toMiddle = currentState == StateMove::endToMidPosition || currentState == StateMove::startToMidPosition;
    // Mirroring is independent of the picture: endToMid is animated and mirrored, startToMid
    // animated and plain, midToStart shows moveBackSpr mirrored and midToEnd shows it plain.
    const bool mirrored = currentState == StateMove::endToMidPosition || currentState == StateMove::midToStartPosition;
    if (animator) animator->enabled(toMiddle);
    if (!vacumRen) return;
    vacumRen->sprite(toMiddle ? vacumDefaultSpr : moveBackSpr);
    vacumRen->flipX(mirrored);
}
