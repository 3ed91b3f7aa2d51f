#include "playroom/games/basketball/Tutorial.h"
#include "playroom/games/basketball/TimerBasketball.h"

#include "playroom/games/trampoline/SceneSwitches.h"

#include "backend/storage/LocalDataPlayer.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Basketball {
namespace {

constexpr float kDimAfter = 1.0f, kDimFor = 2.0f;
constexpr float kHintFor = 3.0f, kClosingFor = 3.0f, kStartAfter = 1.0f;

} // namespace

// The skill panel does not scroll until the practice is over.
void Tutorial::Step1() {
    if (skillPanel) skillPanel->enabled(false);
    if (step1Anim) step1Anim->Play("FingerAnimation");
}

void Tutorial::Say(const std::string& text) {
    if (!textBuySkill) return;
    textBuySkill->text(text);
    textBuySkill->gameObject()->SetActive(true);
}

// The freeze skill's button drawn over the dimming panel, on a layer of its own.
void Tutorial::SkillOverPanel(bool over) {
    if (!btnUseSkill) return;
    engine::GameObject* button = btnUseSkill->gameObject();
    if (over) {
        engine::Canvas* layer = button->GetComponent<engine::Canvas>();
        if (!layer) layer = button->AddComponent<engine::Canvas>();
        layer->overrideSorting(true);
        layer->sortingOrder(1);
    } else if (engine::Canvas* layer = button->GetComponent<engine::Canvas>()) {
        engine::Object::Destroy(layer);
    }
}

void Tutorial::Step3() {
    Say("Then try using this skill");
    SceneSwitches::Show(blocker, true);
    StartCoroutine(Delay(kDimAfter, [this] {
        SceneSwitches::Show(alphaPanel, true);
        SkillOverPanel(true);
        SceneSwitches::Show(fingerStep3, true);
        StartCoroutine(Delay(kDimFor, [this] {
            SceneSwitches::Show(alphaPanel, false);
            SkillOverPanel(false);
        }));
    }));
}

// The flag is set in the cache at the very end; the clock's start then sends it.
void Tutorial::Step4() {
    SceneSwitches::Show(fingerStep3, false);
    Say("Now Shoot The Ball");
    StartCoroutine(Delay(kHintFor, [this] {
        if (textBuySkill) textBuySkill->gameObject()->SetActive(false);
    }));
    StartCoroutine(Delay(kFrozenPractice, [this] {
        engine::Debug::Log("Tutorial has finish");
        if (textCommand) textCommand->gameObject()->SetActive(false);
        SceneSwitches::Show(alphaPanel, true);
        Say("It's time to try it yourself now");
        StartCoroutine(Delay(kClosingFor, [this] {
            if (timer) timer->StartGame(false);
            SceneSwitches::Show(alphaPanel, false);
            if (textBuySkill) textBuySkill->gameObject()->SetActive(false);
            StartCoroutine(Delay(kStartAfter, [this] {
                SceneSwitches::Show(blocker, false);
                if (skillPanel) skillPanel->enabled(true);
                if (auto record = LocalDataPlayer::ChildrenGameData()) record->basketballGameData.isTutorial = true;
                if (timer) timer->TimeStart();
            }));
        }));
    }));
}

void Tutorial::ChangeText(const std::string& text) {
    if (textCommand && textCommand->gameObject()->activeSelf()) textCommand->text(text);
}

engine::IEnumerator Tutorial::Delay(float seconds, std::function<void()> callback) {
    co_await engine::WaitForSeconds(seconds);
    if (callback) callback();
}

} // namespace Basketball
