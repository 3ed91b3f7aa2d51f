#pragma once
#include "foundation/utility/EasingType.h"

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/media/AudioClip.h"
#include "engine/media/components/AnimationEventReceiver.h"
#include "engine/media/components/Animator.h"
#include "engine/text/EnumNames.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The result of one spoken answer: the panel slides in with the score on a
// percent gauge, zero to three stars are awarded with an animation, a
// feedback word and a sound, and the game learns whether the child should try
// again. The panel's object destroys itself at the end.
class ResultStarReward : public engine::MonoBehaviour, public engine::AnimationEventReceiver {
public:
    // Each name is both an animator trigger and the name of its clip.
    enum class ChoiceStarReward { RewardEarth0Star = 0, RewardEarth1Star = 1, RewardEarth2Star = 2, RewardEarth3Star = 3 };
    ENGINE_NESTED_ENUM_NAMES(ChoiceStarReward, {ChoiceStarReward::RewardEarth0Star, "RewardEarth0Star"},
                             {ChoiceStarReward::RewardEarth1Star, "RewardEarth1Star"},
                             {ChoiceStarReward::RewardEarth2Star, "RewardEarth2Star"},
                             {ChoiceStarReward::RewardEarth3Star, "RewardEarth3Star"})

    ResultStarReward();

    // The app's rule from a score fraction to stars: 3 from 0.9, 2 from 0.8,
    // 1 from 0.5, else 0.
    static std::int32_t GetStarCount(float percent);

    // `callback` receives true when no star was earned.
    void Show(float percent, std::function<void(bool)> callback);

    // Key frames of the star animation, called by name through the animator on
    // the panel's object.
    void PlaySound();
    void PlayStar1Partical() { SpawnSparkle(star1Pos.get()); }
    void PlayStar2Partical() { SpawnSparkle(star2Pos.get()); }
    void PlayStar3Partical() { SpawnSparkle(star3Pos.get()); }
    void PlayCongratSound() {}

    engine::Ref<engine::RectTransform> panelPercent;
    engine::Ref<engine::GameObject> dicScorePercent;  // the percent gauge, filled through ScoreGauge
    engine::Vector3 startPos{330.0f, -150.0f, 0.0f};
    engine::Vector3 playPos{-25.0f, -150.0f, 0.0f};
    EasingType easingType = EasingType::Linear;  // set in the template
    std::vector<std::shared_ptr<engine::AudioClip>> star0, star1, star2, star3;
    engine::Ref<engine::Animator> starRewardAni;
    engine::Ref<engine::Text> tryAgainText, goodText, veryGoodText, awesomeText;
    engine::ObjectTemplate particalStar;
    engine::Ref<engine::Transform> star1Pos, star2Pos, star3Pos;
    bool debugMode = false;
    float percentSelect = 0.0f;

    ChoiceStarReward choiceStarReward = ChoiceStarReward::RewardEarth0Star;
    std::int32_t starCount = 0;
    std::shared_ptr<engine::AudioClip> starCurrentClip;
    bool isKeepRetry = false;

protected:
    void Start() override;

private:
    engine::IEnumerator Ending();
    void SpawnSparkle(engine::Transform* place);

    std::function<void(bool)> _callback;
};
