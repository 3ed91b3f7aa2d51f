/*
 * Moves one shared clock onto the used skill's button and counts down there. When the count
 * finishes, OnEnd has the host reset its skills, clears the label and moves the clock back to the
 * canvas.
 */
#include "playroom/games/frame/CoolDownTimer.h"

#include "playroom/games/frame/SkillCoolDownHost.h"
#include "playroom/games/trampoline/ClockFace.h"
#include "playroom/games/trampoline/SceneSwitches.h"

#include "foundation/utility/RectTransformExtensions.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void CoolDownTimer::Start() {
    if (!objCanvas) objCanvas = engine::GameObject::Find("Canvas");
}

void CoolDownTimer::StartCoolDown(engine::RectTransform* target, std::int32_t duration) {
    if (target) Place(target);
    remainingDuration = duration;
    length_ = duration;
    // Ends an earlier count first, since two would both work on remainingDuration.
    StopAllCoroutines();
    StartCoroutine(UpdateTimer(duration));
}

// Changes the time left but keeps the full length: after a start with 10, Being(3) continues at 3
// of 10.
void CoolDownTimer::Being(std::int32_t Second) {
    remainingDuration = Second;
    StopAllCoroutines();
    StartCoroutine(UpdateTimer(length_));
}

// The last seconds sound: 2, 1 and 0 with the first sound, the step past 0 with the second.
engine::IEnumerator CoolDownTimer::UpdateTimer(std::int32_t duration) {
    co_await ClockFace::CountDown(remainingDuration, duration, Pause, uiText, uiFill, [this] {
        if (remainingDuration >= 0 && remainingDuration <= 2) SceneSwitches::PlayOnce(countDown1);
        else if (remainingDuration == -1) SceneSwitches::PlayOnce(countDown2);
    });
    OnEnd();
}

void CoolDownTimer::OnEnd() {
    if (manager) {
        // Reset comes before the check, so buying is judged with the skills already undone.
        manager->ResetAllSkills();
        manager->CheckCanBuySkills();
    }
    if (uiText) uiText->text("");
    SetDefaultPosition();
    engine::Debug::Log("CoolDownFinish");
}

void CoolDownTimer::SetDefaultPosition() {
    if (objCanvas) Place(objCanvas->transform());
}

void CoolDownTimer::Place(engine::Transform* parent) {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    // Reparenting comes first, so the zero offsets and the scale of one apply relative to the new
    // parent.
    rect->SetParent(parent, false);
    RectTransformExtensions::Left(rect, 0.0f);
    RectTransformExtensions::Top(rect, 0.0f);
    RectTransformExtensions::Right(rect, 0.0f);
    RectTransformExtensions::Bottom(rect, 0.0f);
    rect->localScale(engine::Vector3::one());
}
