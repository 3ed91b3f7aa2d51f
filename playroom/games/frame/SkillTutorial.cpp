/*
 * Drives the shared stages of a guided practice as a chain of timed callbacks, each started by the
 * stage before it. StartPractice holds the skill panel still, PointAtSkill lifts the skill's
 * button over the dimming, and Step4 runs the practice through to the real game. What differs
 * between games comes from the derived class through ClosingText, StopShooting and StartRealGame.
 */
#include "playroom/games/frame/SkillTutorial.h"

#include "playroom/games/trampoline/SceneSwitches.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/media/components/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kDimFor = 2.0f;
constexpr float kHintFor = 3.0f, kClosingFor = 3.0f, kStartAfter = 1.0f;

} // namespace

void SkillTutorial::StartPractice() {
    if (skillPanel) skillPanel->enabled(false);
    if (step1Anim) step1Anim->Play("FingerAnimation");
}

void SkillTutorial::Say(const std::string& text) {
    if (!textBuySkill) return;
    textBuySkill->text(text);
    textBuySkill->gameObject()->SetActive(true);
}

// The skill's button drawn over the dimming panel, on a layer of its own.
void SkillTutorial::SkillOverPanel(bool over) {
    if (!btnUseSkill) return;
    engine::GameObject* button = btnUseSkill->gameObject();
    if (over) {
        // A layer left from an earlier call is reused, so raising the button twice still leaves
        // one canvas to destroy.
        engine::Canvas* layer = button->GetComponent<engine::Canvas>();
        if (!layer) layer = button->AddComponent<engine::Canvas>();
        layer->overrideSorting(true);
        layer->sortingOrder(1);
    } else if (engine::Canvas* layer = button->GetComponent<engine::Canvas>()) {
        engine::Object::Destroy(layer);
    }
}

void SkillTutorial::PointAtSkill(float dimAfter) {
    Say("Then try using this skill");
    StartCoroutine(Delay(dimAfter, [this] {
        SceneSwitches::Show(alphaPanel, true);
        SkillOverPanel(true);
        SceneSwitches::Show(fingerStep3, true);
        // This wait starts when the first one ends: with `dimAfter` at 3, the dimming comes at 3 s
        // and goes at 5 s.
        StartCoroutine(Delay(kDimFor, [this] {
            SceneSwitches::Show(alphaPanel, false);
            SkillOverPanel(false);
        }));
    }));
}

// The skill's cool-down is shorter than its practice: a second use during the practice starts
// nothing more, or the real game's clock would be started twice and pay twice.
void SkillTutorial::Step4() {
    if (skillPractice) return;
    skillPractice = true;
    SceneSwitches::Show(fingerStep3, false);
    Say("Now Shoot The Ball");
    StartCoroutine(Delay(kHintFor, [this] {
        if (textBuySkill) textBuySkill->gameObject()->SetActive(false);
    }));
    // Runs beside the hint's timer, not after it. Counted from the skill's use, the hint goes at 3
    // s, the closing message shows at 18 s and goes at 21 s, and the real game starts at 22 s.
    StartCoroutine(Delay(kSkillPractice, [this] {
        engine::Debug::Log("Tutorial has finish");
        if (textCommand) textCommand->gameObject()->SetActive(false);
        SceneSwitches::Show(alphaPanel, true);
        Say(ClosingText());
        StartCoroutine(Delay(kClosingFor, [this] {
            StopShooting();
            SceneSwitches::Show(alphaPanel, false);
            if (textBuySkill) textBuySkill->gameObject()->SetActive(false);
            StartCoroutine(Delay(kStartAfter, [this] {
                SceneSwitches::Show(blocker, false);
                if (skillPanel) skillPanel->enabled(true);
                StartRealGame();
            }));
        }));
    }));
}

// The callback is taken by value so that it lives in the coroutine's frame during the wait; a
// reference to the caller's temporary lambda would dangle.
engine::IEnumerator SkillTutorial::Delay(float seconds, std::function<void()> callback) {
    co_await engine::WaitForSeconds(seconds);
    if (callback) callback();
}
