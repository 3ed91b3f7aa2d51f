/*
 * Runs the result of one spoken answer. Show works out the star count and its clip once and keeps
 * them in fields, which the animation's key frame PlaySound and the coroutine Ending read later.
 * Show hides an active UniversalBack and PlaySound pauses the music; Ending reverses both before
 * it calls back and destroys the object.
 */
#include "learning/ResultStarReward.h"

#include "learning/ActivityDataManager.h"
#include "learning/ScoreGauge.h"

#include "backend/localization/StringExtension.h"
#include "backend/storage/PlayerDataManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UniversalBack.h"
#include "foundation/utility/QuorSafetyAction.h"
#include "foundation/utility/QuorTweenEctensions.h"

#include "engine/core/Debug.h"
#include "engine/math/Quaternion.h"

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kAfterClipSeconds = 1.5f;
constexpr float kWithoutClipSeconds = 2.5f;

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

} // namespace

ResultStarReward::ResultStarReward() {
    RegisterAnimationEvent("PlaySound", [this] { PlaySound(); });
    RegisterAnimationEvent("PlayStar1Partical", [this] { PlayStar1Partical(); });
    RegisterAnimationEvent("PlayStar2Partical", [this] { PlayStar2Partical(); });
    RegisterAnimationEvent("PlayStar3Partical", [this] { PlayStar3Partical(); });
    RegisterAnimationEvent("PlayCongratSound", [this] { PlayCongratSound(); });
}

std::int32_t ResultStarReward::GetStarCount(float percent) {
    if (percent >= 0.9f) return 3;
    if (percent >= 0.8f) return 2;
    if (percent >= 0.5f) return 1;
    return 0;
}

void ResultStarReward::Start() {
    if (debugMode) Show(percentSelect, nullptr);
}

void ResultStarReward::Show(float percent, std::function<void(bool)> callback) {
    UniversalBack* back = UniversalBack::Instance();
    if (back && back->IsActive) back->Hide();
    _callback = std::move(callback);
    // Cut to a whole percent for the gauge, while the stars are counted from the uncut value:
    // 0.896 shows 89 and earns two stars.
    const auto score = static_cast<std::int32_t>(percent * 100.0f);
    engine::Debug::Log("[ResultStarReward] score " + std::to_string(score));

    // The end step of the slide holds its own reference to the gauge, so it does not need this
    // component.
    engine::Ref<engine::GameObject> gauge = dicScorePercent;
    QuorTweenEctensions::TweenRectTrans(panelPercent.get(), Quor::Rtype::AnchoredPosition, easingType, Flat(startPos),
                                        Flat(playPos), kSlideSeconds, 0.0f,
                                        [gauge, score] { ScoreGauge::Fill(gauge.get(), score); });

    starCount = GetStarCount(percent);
    choiceStarReward = static_cast<ChoiceStarReward>(starCount);
    // Indexed by star count, so the order must stay star0 to star3. Only the first clip of a list
    // is used; an empty list means no sound.
    const std::vector<std::shared_ptr<engine::AudioClip>>* clips[] = {&star0, &star1, &star2, &star3};
    const auto& chosen = *clips[starCount];
    starCurrentClip = chosen.empty() ? nullptr : chosen.front();
    isKeepRetry = starCount == 0;

    starRewardAni->SetTrigger(engine::EnumName(choiceStarReward));
    StartCoroutine(Ending());
    transform()->SetAsLastSibling();
}

void ResultStarReward::PlaySound() {
    struct Feedback {
        const char* key;
        engine::Ref<engine::Text> ResultStarReward::*text;
    };
    // The row number is the star count, so the order matters. Field names and keys do not run in
    // parallel: one star writes "speak_keep_going" into goodText, two stars write "speak_good"
    // into veryGoodText.
    static constexpr Feedback kFeedback[] = {{"speak_try_again", &ResultStarReward::tryAgainText},
                                             {"speak_keep_going", &ResultStarReward::goodText},
                                             {"speak_good", &ResultStarReward::veryGoodText},
                                             {"speak_very_good", &ResultStarReward::awesomeText}};
    SoundManager* sound = SoundManager::Instance();
    // The music pauses even when there is no clip for this star count; Ending resumes it.
    if (sound) sound->PauseAllMusic();
    const Feedback& feedback = kFeedback[starCount];
    if (engine::Text* text = (this->*feedback.text).get()) text->text(StringExtension::Translate(feedback.key));
    if (sound && starCurrentClip) sound->PlaySound(starCurrentClip);
}

void ResultStarReward::SpawnSparkle(engine::Transform* place) {
    engine::GameObject* sparkle =
        engine::Object::Instantiate(particalStar, place->position(), engine::Quaternion::identity(), place);
    // A sparkle with a RectTransform is centred on its anchor; one with a plain Transform keeps
    // the world position given above.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(sparkle->transform())) rect->anchoredPosition({0.0f, 0.0f});
}

engine::IEnumerator ResultStarReward::Ending() {
    // Even for LIVE_CLASS, which skips the longer wait below, the callback and the destruction
    // come at the end of a frame and not inside Show.
    co_await engine::WaitForEndOfFrame{};
    if (PlayerDataManager::Instance()->unitInfoType != ActivityDataManager::UnitInfoType::LIVE_CLASS) {
        const auto controller = starRewardAni->runtimeAnimatorController();
        const engine::AnimationClip* clip =
            controller ? controller->FindClip(engine::EnumName(choiceStarReward)) : nullptr;
        // A clip of 2 s gives 2 + 1.5 = 3.5 s. Without a controller, or without a clip named after
        // the star result, the wait is 2.5 s.
        co_await engine::WaitForSeconds(clip ? clip->length + kAfterClipSeconds : kWithoutClipSeconds);
    }
    // Both singletons are fetched anew and tested, because time has passed since Show and
    // PlaySound used them.
    if (SoundManager* sound = SoundManager::Instance()) sound->ResumeAllMusic();
    UniversalBack* back = UniversalBack::Instance();
    if (back && back->IsActive) back->Show();
    QuorSafetyAction::SafeInvoke(_callback, isKeepRetry);
    engine::Object::Destroy(gameObject());
}
