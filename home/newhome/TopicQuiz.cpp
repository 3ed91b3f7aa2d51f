/*
 * Runs a quiz button around two numbers, the percent being drawn and the percent aimed at.
 * SetupQuiz sets the target, Update closes the gap frame by frame, and the lock icon follows the
 * drawn value. That drawn value is static, so it is shared by every button and outlives each of
 * them.
 */
#include "home/newhome/TopicQuiz.h"

#include "home/newhome/AnimationFill.h"
#include "foundation/ui/UiSound.h"

#include "learning/HomeDataCenter.h"

#include "backend/scenes/LoadingSceneManager.h"
#include "backend/scenes/SceneNotAvailable.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/core/PerEngine.h"

void TopicQuiz::Start() {
    if (m_btn) m_btn->onClick().AddListener([this] { OnClick(); });
}

void TopicQuiz::SetupQuiz(const std::string& id, float progressTopicPercent) {
    if (m_btn) m_btn->gameObject()->SetActive(!id.empty());
    // The tap obeys the new percent at once while the icon waits for the gauge: going from 60 to
    // 75, OnClick already lets the tap through, but the lock stays drawn until Update finishes.
    isUnlock = progressTopicPercent >= kUnlockPercent;
    if (quiz_id == id) {
        if (LastProgress == -1.0f || LastProgress == progressTopicPercent)
            LastProgress = progressTopicPercent;
        else
            isPlayAnimation = true;
        progress = progressTopicPercent;
    } else {
        progress = LastProgress = progressTopicPercent;
    }
    ShowFill(LastProgress);
    ShowLock();
    // Stored last, because the comparison above needs the previous id.
    quiz_id = id;
}

void TopicQuiz::Update() {
    if (!isPlayAnimation) return;
    // The step scales with the target: at speed 1 a target of 80 adds 80 points a second, so 40 to
    // 80 takes half a second. A lower target is reached on the first frame, by the snap below.
    LastProgress += progress * engine::Time::deltaTime() * speed;
    ShowFill(LastProgress);
    if (LastProgress < progress) return;
    LastProgress = progress;
    ShowFill(progress);
    isPlayAnimation = false;
    ShowLock();
}

void TopicQuiz::OnClick() {
    QuorUI::PlayNamedSound("SFX_ClickOk");
    if (!quiz_id || quiz_id->empty()) return;
    if (!isUnlock) {
        engine::Debug::Log("Lock");
        return;
    }
    HomeDataCenter::Instance()->ActiveTopicQuiz(*quiz_id);
    const std::optional<SceneName> scene = SceneNotAvailable::SceneForKey("QUIZ");
    if (scene && LoadingSceneManager::Instance()) LoadingSceneManager::Instance()->LoadScene(*scene);
}

void TopicQuiz::ShowFill(float percent) {
    if (fill) fill->UpdateProgressFill(percent / 100.0f);
}

void TopicQuiz::ShowLock() {
    const bool locked = LastProgress < kUnlockPercent;
    if (lockIcon) lockIcon->SetActive(locked);
    if (unlockText) unlockText->SetActive(!locked);
}

namespace {

// A new engine starts with these statics as the program started.
[[maybe_unused]] const engine::PerEngineStatics topicQuizStatics(TopicQuiz::LastProgress);

} // namespace
