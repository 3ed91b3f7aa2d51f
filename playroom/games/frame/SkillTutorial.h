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

// The first game's guided practice of the jewel-skill games (soccer, basketball): practice shots
// with a finger as a guide, then one skill pointed at over a dimmed screen, then 18 s of play with
// that skill, a closing message and the real game. Its texts are shown as written.
class SkillTutorial : public engine::MonoBehaviour {
public:
    static constexpr float kSkillPractice = 18.0f;

    // Set in the scene.
    engine::Ref<engine::Text> textCommand, textBuySkill;
    engine::Ref<engine::Animator> step1Anim;
    engine::Ref<engine::GameObject> alphaPanel, blocker, tutorialskill, fingerStep3;
    engine::Ref<engine::ScrollRect> skillPanel;
    engine::Ref<engine::Button> btnUseSkill;

    // The pointed-at skill was used: its hint, then the practice with it, the closing message,
    // shooting stopped, and a second later the real game.
    void Step4();
    engine::IEnumerator Delay(float seconds, std::function<void()> callback);

protected:
    // The skill panel does not scroll until the practice is over; the finger shows the shot.
    void StartPractice();
    // "Then try using this skill"; `dimAfter` seconds later the skill's button is drawn over the
    // dimming with the finger at it, and 2 s after that the dimming goes (the finger stays).
    void PointAtSkill(float dimAfter);
    void Say(const std::string& text);

    virtual std::string ClosingText() const = 0;
    virtual void StopShooting() = 0;
    // The stored flag set in the cached child record and the real game's count-down started.
    virtual void StartRealGame() = 0;

private:
    void SkillOverPanel(bool over);
    bool skillPractice = false;
};
