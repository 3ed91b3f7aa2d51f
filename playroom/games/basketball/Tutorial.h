#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class Animator;
class Button;
class GameObject;
class ScrollRect;
class Text;
} // namespace engine

namespace Basketball {

class TimerBasketball;

// The first game's guided practice: two throws, then the freeze skill pointed at, then 18 s of
// throwing at the frozen board, then the real game. Its texts are shown as written.
class Tutorial : public engine::MonoBehaviour {
public:
    static constexpr float kFrozenPractice = 18.0f;

    // Set in the scene.
    engine::Ref<TimerBasketball> timer;
    engine::Ref<engine::Text> textCommand, textBuySkill;
    engine::Ref<engine::Animator> step1Anim;
    engine::Ref<engine::GameObject> alphaPanel, blocker, tutorialskill, fingerStep3;
    engine::Ref<engine::ScrollRect> skillPanel;
    engine::Ref<engine::Button> btnUseSkill;

    void Step1();
    void Step3();
    void Step4();
    void ChangeText(const std::string& text);
    engine::IEnumerator Delay(float seconds, std::function<void()> callback);

private:
    void SkillOverPanel(bool over);
    void Say(const std::string& text);
};

} // namespace Basketball
