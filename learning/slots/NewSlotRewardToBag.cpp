/*
 * Runs the piggy-bank show and its percent counter, plus the card and smoke that go with it.
 * InitSetPercent stores the score and reveals the card; the card's animation calls
 * NewProgressReward::setIsInit, which raises isPercent on the bank. From then on
 * NewSlotRewardToBag::Update counts up each frame and, after a final pause, runs the stored end
 * action. InitSetGem takes the other path and enables the pig's animator.
 */
#include "learning/slots/NewSlotRewardToBag.h"

#include "learning/WaitExtention.h"
#include "learning/slots/RewardEffects.h"

#include "foundation/ui/UiSound.h"
#include "foundation/utility/QuorSafetyAction.h"

#include "engine/core/Object.h"
#include "engine/core/OwnerBound.h"
#include "engine/core/Time.h"
#include "engine/bundles/ResourceAssets.h"
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <string>

NewSlotRewardToBag::NewSlotRewardToBag() {
    RegisterAnimationEvent("CloneFx", [this] { CloneFx(); });
    RegisterAnimationEvent("PlaySoundPig", [this] { PlaySoundPig(); });
    RegisterAnimationEvent("PlaySoundGem", [this] { PlaySoundGem(); });
    RegisterAnimationEvent("PlaySoundPigChomp", [this] { PlaySoundPigChomp(); });
    RegisterAnimationEvent("PlaySoundPigEat", [this] { PlaySoundPigEat(); });
    RegisterAnimationEvent("PlaySoundPopUpPig", [this] { PlaySoundPopUpPig(); });
    RegisterAnimationEvent("PlaySoundWhoop", [this] { PlaySoundWhoop(); });
    RegisterAnimationEvent("PlaySoundWhoopEnd", [this] { PlaySoundWhoopEnd(); });
}

void NewSlotRewardToBag::Start() {
    PlayFx(0);
    RewardEffects::UseEffectCamera(*this);
}

void NewSlotRewardToBag::InitSetPercent(std::int32_t target, std::function<void()> endSlotTobag) {
    // Only the target is stored; _resultsCount stays as it is and nothing moves until isPercent is
    // set.
    percent = target;
    OnEndShow = std::move(endSlotTobag);
    if (percentReward) percentReward->SetActive(true);
}

void NewSlotRewardToBag::InitSetGem(std::function<void()> endSlotTobag) {
    OnEndShow = std::move(endSlotTobag);
    if (newRewardPig) newRewardPig->enabled(true);
}

void NewSlotRewardToBag::Update() {
    if (!isPercent) return;
    const auto target = static_cast<float>(percent);
    if (_resultsCount < target) {
        // With 60 points a second, a target of 85 and frames of 0.25 s, the count goes 15, 30, 45,
        // 60, 75, 90, and the last one is shown as 85.
        _resultsCount += IncreasedPersecond * engine::Time::deltaTime();
        // The last step may overshoot; the card never shows more than the score.
        if (_results) _results->text(std::to_string(static_cast<std::int32_t>(std::min(_resultsCount, target))));
        return;
    }
    // Cleared before the wait is scheduled, so later frames return early and the end action is
    // queued once per count. A target of 0 gets here on the first frame without writing the text.
    isPercent = false;
    WaitExtention::Wait(this, kEndDelay, engine::BindTo(this, [this] { QuorSafetyAction::SafeInvoke(OnEndShow); }));
}

void NewSlotRewardToBag::CloneFx() {
    if (smokeFx) engine::Object::Instantiate(smokeFx)->SetActive(true);
}

void NewSlotRewardToBag::PlayFx(std::ptrdiff_t entry) const { RewardEffects::PlayEntry(fxlist, entry); }

NewProgressReward::NewProgressReward() {
    RegisterAnimationEvent("setIsInit", [this] { setIsInit(); });
    RegisterAnimationEvent("StartSound", [this] { StartSound(); });
}

void NewProgressReward::Start() {
    if (bg) bg->enabled(true);
    if (panelbg) panelbg->SetActive(true);
}

void NewProgressReward::setIsInit() {
    if (!_newRewardBag) return;
    if (auto* bank = _newRewardBag->GetComponent<NewSlotRewardToBag>()) bank->isPercent = true;
}

void NewProgressReward::StartSound() { QuorUI::PlayNamedSound("Correct"); }

void PlaySmokePig::OnEnable() {
    // The smoke is made once, at this object's position at that moment, and kept in fx; later
    // enables just replay it. A failed load leaves fx empty, so the next enable tries again.
    if (!fx) {
        engine::ObjectTemplate smoke = engine::Resources::Load<engine::ObjectTemplate>(kSmokeTemplate);
        if (!smoke) return;
        engine::GameObject* made =
            engine::Object::Instantiate(smoke, transform()->position(), engine::Quaternion::identity());
        fx = made->GetComponentInChildren<engine::ParticleSystem>(true);
    }
    if (fx) fx->Play();
}
