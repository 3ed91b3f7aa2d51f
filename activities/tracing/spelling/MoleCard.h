#pragma once
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <memory>
#include <string>

class WAMCTimer;
namespace engine {
class AudioClip;
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace engine

// One picture card of the whack-a-mole word cards: it rises from its hole
// with a picture, stays a while and sinks, over and over until time is up.
// Tapping it while up with the picture of the word on display scores. The
// game hears of both through the card's events.
class MoleCard : public engine::MonoBehaviour {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> imgObjCard;
    std::shared_ptr<engine::Sprite> moleCorrect;
    std::shared_ptr<engine::Sprite> moleInCorrect;
    engine::Ref<engine::Button> cardBtn;
    engine::Ref<WAMCTimer> timer;
    engine::Ref<engine::Text> answer;
    float digDelay = 0.5f;
    engine::Vector2 dig;
    engine::Vector2 poke;
    float speedDuration = 0.25f;
    float freezeDuration = 3.0f;
    std::shared_ptr<engine::AudioClip> correctSFX;
    std::shared_ptr<engine::AudioClip> inCorrectSFX;
    std::shared_ptr<engine::AudioClip> popupSFX;
    engine::Ref<engine::GameObject> blocker;

    // A rising card asks for its picture and the word it stands for; a right tap scores.
    engine::Event<MoleCard&> OnRise;
    engine::Event<> OnRightTap;

    // State.
    engine::Ref<engine::Image> img;
    std::string cardName; // the word its picture stands for
    float duration = 0.0f;
    bool hitable = true;
    bool isShow = false;

    engine::Vector2 Dig() const { return dig; }
    engine::Vector2 Poke() const { return poke; }
    void Freeze(float value) { freezeDuration = value; }

    // Starts the next cycle: down a moment, then up and down again.
    void DelayForNextRound();
    void CheckAnswer();
    engine::IEnumerator ShowHide(engine::Vector2 from, engine::Vector2 to);
    void QuickHide();
    void Hide();

protected:
    void Awake() override;

private:
    engine::IEnumerator Cycle();
    engine::IEnumerator Move(engine::Vector2 from, engine::Vector2 to);
    void Place(engine::Vector2 at);
    void PlayClip(const std::shared_ptr<engine::AudioClip>& clip, float volume);
};
