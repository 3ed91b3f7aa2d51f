#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>

class AnimationFill;

namespace engine {
class Button;
class GameObject;
} // namespace engine

// The topic quiz button of the home page header: a gauge of the topic's
// percent, locked below 70 %, opening the quiz scene once unlocked. Set up
// twice with the same quiz in one stay, the gauge grows from the percent shown
// last to the new one.
class TopicQuiz : public engine::MonoBehaviour {
public:
    static constexpr float kUnlockPercent = 70.0f;
    // The percent shown last; -1 before any. Kept for the whole run.
    static inline float LastProgress = -1.0f;

    engine::Ref<engine::Button> m_btn;
    engine::Ref<AnimationFill> fill;
    engine::Ref<engine::GameObject> lockIcon;
    engine::Ref<engine::GameObject> unlockText;
    std::optional<std::string> quiz_id;  // the quiz shown last by this button; none after a scene load
    bool isUnlock = false;
    bool isPlayAnimation = false;
    float speed = 1.0f;
    float progress = 0.0f;

    void SetupQuiz(const std::string& id, float progressTopicPercent);
    void OnClick();

protected:
    void Start() override;
    void Update() override;

private:
    void ShowFill(float percent);
    void ShowLock();
};
